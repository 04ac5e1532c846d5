// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sof2 {

// Where Windows keeps this user's copy of a file under a protected folder,
// once an old program without a manifest has written it there:
// %LOCALAPPDATA%\VirtualStore\<the path without its drive>. None for a path
// without a drive letter, and where there is no such store (Wine has none).
std::optional<std::filesystem::path> VirtualStoreCopy(const std::string& windowsText);

}  // namespace sof2
