// SPDX-License-Identifier: MIT
#include "wine/registry_wine.h"

#include "platform/resolved_path.h"
#include "platform/user_folders.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// The text up to its first NUL; empty when there is no such string value.
std::string StringAt(const WineRegistryText& registry, const std::string& key, const std::string& name) {
    const auto text = registry.Find(key, name);
    return text ? text->substr(0, text->find('\0')) : std::string();
}

// How earlier versions named a prefix's record: its path as given. Key names
// match without regard to case, so /g/Wine and /g/wine shared one record.
std::string PlainKeyForRoot(const std::filesystem::path& root) { return NormalPath(root).string(); }

// One own file serves every prefix; each prefix has its own record, under
// its real path, links resolved, with its capitals kept apart from the
// lower case that key names fold them to.
std::string KeyForRoot(const std::filesystem::path& resolvedRoot) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string key;
    for (const char c : resolvedRoot.string()) {
        if ((c >= 'A' && c <= 'Z') || c == '%') {
            key += '%';
            key += kHex[(c >> 4) & 0xF];
            key += kHex[c & 0xF];
        } else {
            key += c;
        }
    }
    return key;
}

class WineRegistry : public Registry {
public:
    WineRegistry(PrefixKeys prefixKeys, std::shared_ptr<CachedRegFile> own, const std::filesystem::path& root,
                 const std::filesystem::path& resolvedRoot)
        : prefixKeys_(std::move(prefixKeys)),
          own_(std::move(own)),
          ownRoot_(KeyForRoot(resolvedRoot)),
          plainRoot_(PlainKeyForRoot(root)) {}

    std::string ReadRegString(const std::string& subKey, const std::string& valueName) override {
        const std::string key = AnsiToUtf8(subKey);
        const std::string name = AnsiToUtf8(valueName);
        std::string text = StringAt(own_->Current(), ownRoot_ + '\\' + key, name);
        // A record an earlier version kept still counts: the backup is not made again.
        if (text.empty()) text = StringAt(own_->Current(), plainRoot_ + '\\' + key, name);
        if (text.empty()) text = ReadFromPrefix(key, name);
        return Utf8ToAnsi(text);
    }

    void WriteRegString(const std::string& subKey, const std::string& valueName, const std::string& text) override {
        if (own_->path().empty()) return;
        own_->Set(ownRoot_ + '\\' + AnsiToUtf8(subKey), AnsiToUtf8(valueName), AnsiToUtf8(text));
    }

private:
    // A 32-bit program such as the game's installer sees Software\Wow6432Node
    // of a 64-bit prefix as its Software key.
    std::string ReadFromPrefix(const std::string& key, const std::string& name) {
        const WineRegistryText& registry = prefixKeys_();
        if (const auto wow64 = Wow64KeyPath(key); registry.win64 && wow64) {
            std::string text = StringAt(registry, *wow64, name);
            if (!text.empty()) return text;
        }
        return StringAt(registry, key, name);
    }

    PrefixKeys prefixKeys_;
    std::shared_ptr<CachedRegFile> own_;
    std::string ownRoot_;
    std::string plainRoot_;
};

}  // namespace

std::unique_ptr<Registry> MakeWineRegistry(PrefixKeys prefixKeys, std::shared_ptr<CachedRegFile> ownFile,
                                           const std::filesystem::path& root,
                                           const std::optional<std::filesystem::path>& resolved) {
    return std::make_unique<WineRegistry>(std::move(prefixKeys), std::move(ownFile), root,
                                          resolved ? *resolved : ResolvedPath(root));
}

// Without a home for the records they are not kept: the backup is made again
// on the next start, and a choice of installation is asked again.
std::filesystem::path OwnRecordFile() {
    const auto ownFolder = OwnConfigFolder();
    return ownFolder ? *ownFolder / "registry.reg" : std::filesystem::path();
}

}  // namespace sof2
