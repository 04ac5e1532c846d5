// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace sof2 {

// A folder as a player recognises it in a list, UTF-8: on Linux a folder in
// the home folder starts with "~".
std::string DisplayFolder(const std::filesystem::path& folder);

}  // namespace sof2
