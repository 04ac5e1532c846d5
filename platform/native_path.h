// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sof2 {

// The game's folders come as Windows path text (ANSI bytes); this is where
// such a path lies on this system. None when the text does not map (a UNC or
// relative path, an unknown drive): the file then counts as missing.
std::optional<std::filesystem::path> ToNativePath(const std::string& windowsText);

}  // namespace sof2
