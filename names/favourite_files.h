// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "names/favourite_names.h"
#include "operations/notes.h"
#include "platform/file_system.h"

namespace sof2 {

// What a key runs to take a favourite name: the program's own file for it,
// in a folder of the program's own beside sof2mp.cfg.
std::string FavouriteCommand(std::uint64_t id);
std::filesystem::path FavouriteFile(const std::filesystem::path& configFile, std::uint64_t id);

// What one key runs to step through the favourites in turn, and the
// setting it runs: each favourite's file sets it to the next one's.
inline constexpr char kInTurnSetting[] = "sof2name_next";
inline constexpr char kInTurnCommand[] = "vstr sof2name_next";
// The setting's line that starts the round at the first favourite.
std::string InTurnStartLine(const std::vector<Favourite>& listed);

// Writes each favourite's file for the config file: its name line, then the
// setting that makes the next press of the in-turn key take the next one,
// round to the first. A file left by a favourite no longer listed keeps its
// name, as a key may still take it, and hands the round back to the first.
// None where all was written; else what the writes told.
std::optional<Notes> WriteFavouriteFiles(const std::filesystem::path& configFile, const std::vector<Favourite>& listed,
                                         std::uint64_t highestId, const FileAccess& access);

// The name a favourite's file sets (the game's bytes), as the game would
// take it; none where there is no such file.
std::optional<std::string> NameInFavouriteFile(const std::filesystem::path& configFile, std::uint64_t id,
                                               FileSystem& files);

}  // namespace sof2
