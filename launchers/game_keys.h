// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace sof2 {

// Every key and value the program reads or writes, all key paths under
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

// The program's own key and its backup record. Where the machine's hive is
// closed to the program, this key alone moves to the user's.
inline constexpr char kOwnKey[] = "SOFTWARE\\Quorvane";
inline constexpr char kBackupRecordValue[] = "MadeBackUp";
// The value of the program's own key, in the player's registry, that keeps
// the installation chosen among several.
inline constexpr char kChosenInstallationValue[] = "Installation";
// The value of the program's own key, in the player's registry, that keeps
// the game's folder the player pointed the program at: its ConfigDir.
inline constexpr char kPointedGameValue[] = "GameFolder";

// The key that GOG's installer writes for a game of the given product id.
std::string GogGameKey(const std::string& productId = kGogProductId);

// The keys whose presence makes a place worth reading.
std::vector<std::string> GameKeys();

}  // namespace sof2
