// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>

namespace sof2 {

// Where the program keeps its own data, such as the history of changes: on
// Linux $XDG_STATE_HOME/sof2name, by default ~/.local/state/sof2name; on
// Windows %LOCALAPPDATA%\sof2name. None where no such folder can be named.
std::optional<std::filesystem::path> OwnStateFolder();

// Why there is none, in words: what the system has not set.
extern const char kNoStateFolder[];

}  // namespace sof2
