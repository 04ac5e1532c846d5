// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sof2 {

// Where Windows path text lies inside the given Wine prefix: drive X: is
// <prefix>/dosdevices/x:, or <prefix>/drive_c for C: without that link; each
// part names a directory entry exactly or else without regard to case. Parts
// that do not exist are kept as written.
std::optional<std::filesystem::path> ToNativePathIn(const std::filesystem::path& prefix,
                                                    const std::string& windowsText);

// Where Windows path text on drive Z: lies: every prefix that wineboot makes
// has Z: for /, so this is how Wine names a Unix folder outside any prefix.
// Other drives do not map.
std::optional<std::filesystem::path> ToNativePathThroughZ(const std::string& windowsText);

// How Wine names a Unix folder on drive Z:, UTF-8: "Z:\home\you\SOF2".
std::string ZDriveText(const std::filesystem::path& folder);

}  // namespace sof2
