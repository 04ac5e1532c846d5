// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "operations/dialogs.h"
#include "platform/file_system.h"
#include "platform/registry.h"

namespace sof2 {

// ConfigDir of the game in what the player chose, as Windows path text: the
// game's folder (holding base\mp, or demo\mp for the MP TEST release), one
// of those folders itself, or a file in one of them (sof2mp.cfg, the game's
// program). Names match without
// regard to letter case, as the game's files do under Wine. None for
// anything else.
std::optional<std::string> GameConfigDirIn(FileSystem& files, const std::filesystem::path& chosen);

// Asks the player for the game's folder with the system's dialog and keeps
// the game found there in user, where the places find it from then on;
// where no game is there, says so. True when a game was kept.
bool PointAtTheGame(Registry& user, Dialogs& dialogs, FileSystem& files);

}  // namespace sof2
