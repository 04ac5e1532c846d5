// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "operations/notes.h"
#include "platform/file_system.h"
#include "store/line_buffer.h"

namespace sof2 {

// What the game runs to take the name set last: the program's own file
// beside sof2mp.cfg, which holds that name as its one name line.
inline constexpr char kTakeNowCommand[] = "exec sof2name";
std::filesystem::path TakeNowFile(const std::filesystem::path& configFile);

// Writes the name (the game's bytes) into it; none where it was written,
// else what the write told.
std::optional<Notes> WriteTakeNow(const std::filesystem::path& configFile, const std::string& name,
                                  const FileAccess& access);

// The keys that lines bind to take it, as the lines write them, in file order.
std::vector<std::string> TakeNowKeys(const LineBuffer& lines);

// How the player takes the name into the running game now, UTF-8: by the
// keys that take it, else at its console.
std::string HowToTakeNow(const std::vector<std::string>& keys);

}  // namespace sof2
