// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launchers/game_places.h"
#include "platform/file_system.h"
#include "startup/game_location.h"

namespace sof2 {

// The game as found in one place: the system's registry, or one prefix.
struct Installation {
    GamePlace place;
    InstallRecord record;
};

// Every installation the places hold now, in their order.
std::vector<Installation> FindInstallations(GamePlaces& places);

// A line for the player to tell it from the others, UTF-8: the edition, the
// launcher that keeps it, and its folder, e.g.
// "GOG edition — Heroic — ~/Games/Heroic/SOF2".
std::string RowText(const Installation& installation);

// How a list of them is printed for scripts, tab-separated (UTF-8): its
// configuration folder as this system names it (where the file that files
// show lies, links resolved; empty when the folder is not on this system), that folder as
// Windows path text, its launcher ("Windows" for Windows' own registry), and
// its row.
std::string ListedLine(const Installation& installation, FileSystem& files);

// Where the installation's files lie for this player. A copy of ConfigFile
// in Windows' VirtualStore is the one the game reads, so ConfigFile and
// BackupFile are taken there while it exists, as files show it.
NativePathMapper GamePaths(const Installation& installation, FileSystem& files);

// The installation chosen before, while it is among those found.
std::optional<std::size_t> RememberedInstallation(Registry& user, const std::vector<Installation>& found);
void RememberInstallation(Registry& user, const Installation& chosen);

// The one to use without asking: the only one found, or the one chosen before.
std::optional<std::size_t> InstallationInUse(Registry& user, const std::vector<Installation>& found);

}  // namespace sof2
