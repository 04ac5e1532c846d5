// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>

namespace sof2 {

// The environment variable's value when it is an absolute path; relative
// values are ignored, as Wine and the XDG rules do.
std::optional<std::filesystem::path> AbsolutePathIn(const char* variable);

// $HOME when it is an absolute path.
std::optional<std::filesystem::path> HomeFolder();

// Where the program keeps its own record, outside any prefix:
// $XDG_CONFIG_HOME/quorvane, by default $HOME/.config/quorvane.
std::optional<std::filesystem::path> OwnConfigFolder();

}  // namespace sof2
