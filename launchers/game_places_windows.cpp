// SPDX-License-Identifier: MIT
#include "launchers/game_keys.h"
#include "launchers/game_places.h"
#include "platform/windows_registry.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

// Windows has one registry, and the game's keys are read from it directly.
class WindowsGamePlaces : public GamePlaces {
public:
    std::vector<GamePlace> Current() override { return {place_}; }

private:
    GamePlace place_{{}, {}, std::make_shared<WindowsRegistry>(kOwnKey), SystemNativePath};
};

}  // namespace

std::unique_ptr<GamePlaces> MakeSystemGamePlaces(const std::vector<std::string>&, FileSystem&) {
    return std::make_unique<WindowsGamePlaces>();
}

std::unique_ptr<Registry> MakeUserRegistry(FileSystem&) { return std::make_unique<WindowsUserRegistry>(); }

// Windows takes the registry's text as it is; from here on the path is wide.
std::optional<std::filesystem::path> SystemNativePath(const std::string& windowsText) {
    return std::filesystem::path(Utf8ToWide(windowsText));
}

}  // namespace sof2
