// SPDX-License-Identifier: MIT
#include "platform/display_folder.h"

#include "platform/resolved_path.h"
#include "platform/user_folders.h"

namespace sof2 {

std::string DisplayFolder(const std::filesystem::path& folder) {
    // Links resolved: a prefix's drive link shows as the folder it leads to.
    const std::string text = ResolvedPath(folder).string();
    const auto home = HomeFolder();
    if (!home) return text;
    const std::string homeText = ResolvedPath(*home).string();
    if (homeText == "/" || !text.starts_with(homeText)) return text;
    if (text.size() == homeText.size()) return "~";
    return text[homeText.size()] == '/' ? "~" + text.substr(homeText.size()) : text;
}

}  // namespace sof2
