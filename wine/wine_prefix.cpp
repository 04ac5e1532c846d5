// SPDX-License-Identifier: MIT
#include "wine/wine_prefix.h"

#include "platform/user_folders.h"

namespace sof2 {

// Asks the environment variable first and the home folder only when that gives nothing; .wine is
// returned without checking that it exists.
std::optional<std::filesystem::path> WinePrefix() {
    if (auto prefix = WinePrefixVariable()) return prefix;
    if (auto home = HomeFolder()) return *home / ".wine";
    return std::nullopt;
}

std::optional<std::filesystem::path> WinePrefixVariable() { return AbsolutePathIn("WINEPREFIX"); }

}  // namespace sof2
