// SPDX-License-Identifier: MIT
#include <system_error>

#include "cli/prefix_to_search.h"
#include "wine/wine_prefix.h"

namespace sof2 {

std::variant<std::filesystem::path, std::string> PrefixToSearch(const std::filesystem::path& given) {
    // Wine takes only an absolute WINEPREFIX, and so do the places. A
    // relative one needs the current folder, which may have been deleted.
    std::error_code error;
    auto absolute = std::filesystem::absolute(given, error);
    if (error)
        return "the current folder, which the relative path starts from, cannot be found (" + error.message() +
               "); give the prefix's full path";
    return absolute;
}

std::optional<std::filesystem::path> PrefixOfTheEnvironment() { return WinePrefixVariable(); }

}  // namespace sof2
