// SPDX-License-Identifier: MIT
#include "platform/display_folder.h"

#include "platform/files.h"

namespace sof2 {

// Hands the folder to DisplayPath as it is, so both give the same text.
std::string DisplayFolder(const std::filesystem::path& folder) { return DisplayPath(folder); }

}  // namespace sof2
