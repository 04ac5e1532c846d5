// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "launchers/launcher_lists.h"
#include "platform/file_system.h"

namespace sof2 {

// A folder that may be a Wine prefix, or a game Heroic installed outside one.
struct CandidatePlace {
    std::string launcher;
    std::filesystem::path folder;
    // Where it leads, links resolved: a folder reached twice counts once.
    std::filesystem::path resolved;
    std::optional<HeroicGame> game;  // set for a Heroic game; folder is then its own
};

// One place where a launcher keeps prefixes or lists games.
class LauncherSource {
public:
    virtual ~LauncherSource() = default;
    // Looks again where a stamp has changed; true when what it candidates may have.
    virtual bool Refresh() = 0;
    virtual void AddCandidates(std::vector<CandidatePlace>& candidates) const = 0;
    // Where it looked, for the player: a line a folder or list (UTF-8).
    virtual void Describe(std::vector<std::string>& lines) const = 0;
};

// The prefix of $WINEPREFIX, the one folder searched when it is set.
std::unique_ptr<LauncherSource> OnePrefix(std::string launcher, std::filesystem::path prefix);

// Where plain Wine and the launchers keep their prefixes and lists under a
// home folder, in the order they are searched: ~/.wine, Lutris, Bottles,
// PlayOnLinux, Heroic, Steam; the Flatpak forms beside the others.
std::vector<std::unique_ptr<LauncherSource>> LauncherSources(FileSystem& files, const std::filesystem::path& home);

}  // namespace sof2
