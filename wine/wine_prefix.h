// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>

namespace sof2 {

// $WINEPREFIX when it is an absolute path, otherwise $HOME/.wine; none
// without either.
std::optional<std::filesystem::path> WinePrefix();

// $WINEPREFIX when it is an absolute path: the player's one prefix.
std::optional<std::filesystem::path> WinePrefixVariable();

}  // namespace sof2
