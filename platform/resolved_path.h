// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace sof2 {

// The path without "." or ".." parts and without a trailing separator, links
// left as they are.
std::filesystem::path NormalPath(const std::filesystem::path& path);

// Where the path leads: links resolved, then as NormalPath. A path that
// cannot be resolved, such as one through a link loop, stands as written.
std::filesystem::path ResolvedPath(const std::filesystem::path& path);

}  // namespace sof2
