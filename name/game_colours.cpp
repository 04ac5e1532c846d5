// SPDX-License-Identifier: MIT
#include "name/game_colours.h"

namespace sof2 {

const std::array<std::uint32_t, 8>& GameColourTable() {
    // The game keeps fractions; these are them times 255, truncated.
    static constexpr std::array<std::uint32_t, 8> kTable = {
        0x000000,  // black
        0xFF1919,  // red
        0xA9C274,  // green
        0xFFFF00,  // yellow
        0x4C4CFF,  // blue
        0x00FFFF,  // cyan
        0xFF00FF,  // magenta
        0xFFFFFF,  // white
    };
    return kTable;
}

std::string_view GameColourName(std::size_t index) {
    static constexpr std::array<std::string_view, 8> kNames = {"black", "red",  "green",   "yellow",
                                                               "blue",  "cyan", "magenta", "white"};
    return kNames[index & 7u];
}

}  // namespace sof2
