// SPDX-License-Identifier: MIT
#include "platform/game_places.h"
#include "platform/windows_registry.h"

namespace sof2 {
namespace {

// Windows has one registry, and the game's keys are read from it directly.
class WindowsGamePlaces : public GamePlaces {
public:
    std::vector<GamePlace> Current() override { return {place_}; }

private:
    GamePlace place_{{}, {}, std::make_shared<WindowsRegistry>(), SystemNativePath};
};

}  // namespace

std::unique_ptr<GamePlaces> MakeSystemGamePlaces(const std::vector<std::string>&) {
    return std::make_unique<WindowsGamePlaces>();
}

}  // namespace sof2
