// SPDX-License-Identifier: MIT
#include "platform/registry_wine.h"

#include "platform/cached_reg_file.h"
#include "platform/files.h"
#include "platform/registry_memory.h"
#include "platform/wine_prefix.h"
#include "text/code_page.h"
#include "text/fold_case.h"

namespace sof2 {
namespace {

// The text up to its first NUL; empty when there is no such string value.
std::string StringAt(const WineRegistryText& registry, const std::string& key, const std::string& name) {
    const auto text = registry.Find(key, name);
    return text ? text->substr(0, text->find('\0')) : std::string();
}

class WineRegistry : public Registry {
public:
    WineRegistry(const std::filesystem::path& prefix, const std::filesystem::path& ownFile)
        : system_(prefix / "system.reg"), own_(ownFile), ownRoot_(KeyForPrefix(prefix)) {}

    std::string ReadRegString(const std::string& subKey, const std::string& valueName) override {
        const std::string key = AnsiToUtf8(subKey);
        const std::string name = AnsiToUtf8(valueName);
        std::string text = StringAt(own_.Current(), ownRoot_ + '\\' + key, name);
        if (text.empty()) text = ReadFromPrefix(key, name);
        return Utf8ToAnsi(text);
    }

    void WriteRegString(const std::string& subKey, const std::string& valueName, const std::string& text) override {
        if (own_.path().empty()) return;
        WineRegistryText updated = own_.Current();
        updated.Set(ownRoot_ + '\\' + AnsiToUtf8(subKey), AnsiToUtf8(valueName), AnsiToUtf8(text));
        std::error_code ignored;
        std::filesystem::create_directories(own_.path().parent_path(), ignored);
        ReplaceFileAtomically(own_.path(), FormatWineRegistry(updated));
    }

private:
    // One own file serves every prefix; each prefix has its own record.
    static std::string KeyForPrefix(const std::filesystem::path& prefix) {
        std::string text = prefix.lexically_normal().string();
        while (text.size() > 1 && text.back() == '/') text.pop_back();
        return text;
    }

    // A 32-bit program such as the game's installer sees Software\Wow6432Node
    // of a 64-bit prefix as its Software key.
    std::string ReadFromPrefix(const std::string& key, const std::string& name) {
        const WineRegistryText& registry = system_.Current();
        const std::string path = NormalKeyPath(key);
        const std::string software = "software\\";
        if (registry.win64 && FoldCase(path.substr(0, software.size())) == software) {
            std::string text = StringAt(registry, "Software\\Wow6432Node\\" + path.substr(software.size()), name);
            if (!text.empty()) return text;
        }
        return StringAt(registry, path, name);
    }

    CachedRegFile system_;
    CachedRegFile own_;
    std::string ownRoot_;
};

}  // namespace

std::unique_ptr<Registry> MakeWineRegistry(const std::filesystem::path& prefix, const std::filesystem::path& ownFile) {
    return std::make_unique<WineRegistry>(prefix, ownFile);
}

std::unique_ptr<Registry> MakeSystemRegistry() {
    const auto prefix = WinePrefix();
    if (!prefix) return std::make_unique<MemoryRegistry>();
    // Without a home for the record it is not kept, and the backup is made
    // again on the next start.
    const auto ownFolder = OwnConfigFolder();
    return MakeWineRegistry(*prefix, ownFolder ? *ownFolder / "registry.reg" : std::filesystem::path());
}

}  // namespace sof2
