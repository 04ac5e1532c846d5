// SPDX-License-Identifier: MIT
#include "platform/display_folder.h"

#include "platform/wine_prefix.h"

namespace sof2 {
namespace {

// Links resolved: a prefix's drive link shows as the folder it leads to.
std::string Resolved(const std::filesystem::path& path) {
    std::error_code ec;
    const auto resolved = std::filesystem::weakly_canonical(path, ec);
    std::string text = (ec ? path : resolved).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

std::string DisplayFolder(const std::filesystem::path& folder) {
    const std::string text = Resolved(folder);
    const auto home = HomeFolder();
    if (!home) return text;
    const std::string homeText = Resolved(*home);
    if (homeText == "/" || !text.starts_with(homeText)) return text;
    if (text.size() == homeText.size()) return "~";
    return text[homeText.size()] == '/' ? "~" + text.substr(homeText.size()) : text;
}

}  // namespace sof2
