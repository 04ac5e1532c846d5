// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "operations/notes.h"
#include "platform/file_system.h"
#include "store/line_buffer.h"

namespace sof2 {

// Writes a file of the program's own that the game runs (exec), beside
// sof2mp.cfg, through the edit step as every file the program writes for
// the game; the game never writes it, so it is written at once, game or no
// game, and kept in no history. None where it was written; else what the
// write told.
std::optional<Notes> WriteOwnFile(const std::filesystem::path& file, LineBuffer lines, std::string words,
                                  const FileAccess& access);

}  // namespace sof2
