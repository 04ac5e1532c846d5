// SPDX-License-Identifier: MIT
#include "launchers/pointed_game.h"

#include "launchers/game_keys.h"
#include "platform/native_path.h"
#include "text/fold_case.h"
#include "wine/wine_reg_text.h"

namespace sof2 {
namespace {

// Turns the ConfigDir text kept in the player's registry into a game place whose registry answers
// the installer's lookup. Current() reads the text, InstallerValueFor() splits it into key and
// install path, toNative_ maps that path, and PointedRegistry lays the one value over the folder's
// own record. The last text and its place are cached; Described() reports that text, so it depends
// on an earlier Current().
constexpr std::string_view kFullGameFolder = "\\base\\mp";
constexpr std::string_view kTestReleaseFolder = "\\demo\\mp";

bool EndsWithFolded(const std::string& text, std::string_view end) {
    // Only text is folded, so end must already be in folded form. The strict > turns down a bare
    // "\base\mp", which would leave an empty install path.
    return text.size() > end.size() && FoldCase(text.substr(text.size() - end.size())) == end;
}

// The installer's one value, and for the rest the record the place keeps.
class PointedRegistry : public Registry {
public:
    PointedRegistry(InstallerValue value, std::shared_ptr<Registry> own)
        : key_(FoldCase(NormalKeyPath(value.key))), installPath_(std::move(value.installPath)), own_(std::move(own)) {}

    std::string ReadRegString(const std::string& subKey, const std::string& valueName) override {
        if (FoldCase(NormalKeyPath(subKey)) == key_ && FoldCase(valueName) == FoldCase(kInstallPathValue))
            return installPath_;
        return own_->ReadRegString(subKey, valueName);
    }

    void WriteRegString(const std::string& subKey, const std::string& valueName, const std::string& text) override {
        own_->WriteRegString(subKey, valueName, text);
    }

private:
    std::string key_;
    std::string installPath_;
    std::shared_ptr<Registry> own_;
};

}  // namespace

std::optional<InstallerValue> InstallerValueFor(const std::string& configDir) {
    // "C:\SoF2\base\mp" has 15 bytes; taking off the 8 of the ending leaves "C:\SoF2", in the case
    // it was typed.
    if (EndsWithFolded(configDir, kFullGameFolder))
        return InstallerValue{kFullGameKey, configDir.substr(0, configDir.size() - kFullGameFolder.size())};
    if (EndsWithFolded(configDir, kTestReleaseFolder))
        return InstallerValue{kTestReleaseKey, configDir.substr(0, configDir.size() - kTestReleaseFolder.size())};
    return std::nullopt;
}

const std::optional<GamePlace>& PointedGame::Current() {
    std::string configDir = user_->ReadRegString(kOwnKey, kPointedGameValue);
    // A text that gave no place is cached too, and is not tried again until it changes.
    if (configDir == configDir_) return place_;
    configDir_ = std::move(configDir);
    place_.reset();
    auto value = InstallerValueFor(configDir_);
    const auto folder = value ? toNative_(value->installPath) : std::nullopt;
    // The folder is mapped before this line because value is moved from here.
    if (folder)
        place_ = GamePlace{"chosen", *folder, std::make_shared<PointedRegistry>(std::move(*value), ownRecord_(*folder)),
                           toNative_};
    return place_;
}

std::optional<std::string> PointedGame::Described() const {
    if (configDir_.empty()) return std::nullopt;
    return "the folder chosen: " + PathTextToUtf8(configDir_);
}

}  // namespace sof2
