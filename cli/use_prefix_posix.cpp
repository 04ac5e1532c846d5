// SPDX-License-Identifier: MIT
#include <stdlib.h>

#include <cerrno>
#include <system_error>

#include "cli/use_prefix.h"
#include "wine/wine_prefix.h"

namespace sof2 {

std::optional<std::string> UseWinePrefix(const std::filesystem::path& prefix) {
    // Wine takes only an absolute WINEPREFIX, and so do the places. A
    // relative one needs the current folder, which may have been deleted.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(prefix, error);
    if (error)
        return "the current folder, which the relative path starts from, cannot be found (" + error.message() +
               "); give the prefix's full path";
    if (setenv("WINEPREFIX", absolute.c_str(), 1) != 0)
        return std::error_code(errno, std::generic_category()).message();
    return std::nullopt;
}

bool WinePrefixGiven() { return WinePrefixVariable().has_value(); }

}  // namespace sof2
