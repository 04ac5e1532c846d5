// SPDX-License-Identifier: MIT
#include "launchers/game_keys.h"
#include "launchers/game_places.h"
#include "launchers/pointed_game.h"
#include "platform/registry_windows.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

// Windows has one registry, and the game's keys are read from it directly;
// a folder the player pointed at shares its backup record.
class WindowsGamePlaces : public GamePlaces {
public:
    std::vector<GamePlace> Current() override {
        std::vector<GamePlace> places{place_};
        if (const auto& pointed = pointed_.Current()) places.push_back(*pointed);
        return places;
    }

    std::string SearchSummary() const override { return "looked in the registry"; }

    std::vector<std::string> SearchedPlaces() const override {
        std::vector<std::string> lines;
        for (const auto& key : GameKeys()) lines.push_back("HKEY_LOCAL_MACHINE\\" + key);
        if (const auto pointed = pointed_.Described()) lines.push_back(*pointed);
        return lines;
    }

private:
    GamePlace place_{{}, {}, std::make_shared<WindowsRegistry>(kOwnKey), SystemNativePath};
    PointedGame pointed_{std::make_shared<WindowsUserRegistry>(),
                         [registry = place_.registry](const std::filesystem::path&) { return registry; },
                         SystemNativePath};
};

}  // namespace

std::unique_ptr<GamePlaces> MakeSystemGamePlaces(const std::vector<std::string>&, FileSystem&) {
    return std::make_unique<WindowsGamePlaces>();
}

// Windows has no prefixes to name: the pointed folder always counts.
std::unique_ptr<GamePlaces> MakePrefixGamePlaces(const std::vector<std::string>& gameKeys, FileSystem& files,
                                                 const std::filesystem::path&) {
    return MakeSystemGamePlaces(gameKeys, files);
}

std::unique_ptr<Registry> MakeUserRegistry(FileSystem&) { return std::make_unique<WindowsUserRegistry>(); }

// Windows takes the registry's text as it is; from here on the path is wide.
std::optional<std::filesystem::path> SystemNativePath(const std::string& windowsText) {
    return std::filesystem::path(Utf8ToWide(windowsText));
}

std::string SystemPathText(const std::filesystem::path& folder) { return WideToUtf8(folder.wstring()); }

}  // namespace sof2
