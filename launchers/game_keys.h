// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace sof2 {

// The keys and values of the game's installers, all key paths under
// HKEY_LOCAL_MACHINE as the game's 32-bit installers write them.

// The game's installers: the folder is the value InstallPath.
inline constexpr char kFullGameKey[] = "SOFTWARE\\Activision\\Soldier of Fortune II - Double Helix";
inline constexpr char kTestReleaseKey[] = "SOFTWARE\\Activision\\Soldier of Fortune II - Double Helix MP TEST";
inline constexpr char kInstallPathValue[] = "InstallPath";

// Where GOG's installers record a game: the value "path" (its folder) of the
// subkey named by the game's product id.
inline constexpr char kGogGamesKey[] = "SOFTWARE\\GOG.com\\Games";
inline constexpr char kGogPathValue[] = "path";
// GOG's product id of the game's Gold Edition.
inline constexpr char kGogProductId[] = "1228964594";

// The key that GOG's installer writes for a game of the given product id.
std::string GogGameKey(const std::string& productId = kGogProductId);

// The keys whose presence makes a place worth reading.
std::vector<std::string> GameKeys();

}  // namespace sof2
