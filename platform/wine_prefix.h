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

// $HOME when it is an absolute path.
std::optional<std::filesystem::path> HomeFolder();

// Where the program keeps its own record, outside any prefix:
// $XDG_CONFIG_HOME/quorvane, by default $HOME/.config/quorvane.
std::optional<std::filesystem::path> OwnConfigFolder();

}  // namespace sof2
