// SPDX-License-Identifier: MIT
#include "platform/wine_prefix.h"

#include <cstdlib>

namespace sof2 {
namespace {

// Relative values are ignored, as Wine and the XDG rules do.
std::optional<std::filesystem::path> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // An empty value counts as unset; the null test must come first, as getenv returns null for a
    // missing variable.
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

// A WINEPREFIX of "games/wine" is relative, so it is dropped and $HOME/.wine is used. Neither
// folder is checked to exist.
std::optional<std::filesystem::path> WinePrefix() {
    if (auto prefix = WinePrefixVariable()) return prefix;
    if (auto home = HomeFolder()) return *home / ".wine";
    return std::nullopt;
}

// Has no fallback, so a caller can tell a prefix that was set from the default one.
std::optional<std::filesystem::path> WinePrefixVariable() { return AbsoluteVariable("WINEPREFIX"); }

std::optional<std::filesystem::path> HomeFolder() { return AbsoluteVariable("HOME"); }

std::optional<std::filesystem::path> OwnConfigFolder() {
    if (auto config = AbsoluteVariable("XDG_CONFIG_HOME")) return *config / "quorvane";
    if (auto home = HomeFolder()) return *home / ".config" / "quorvane";
    return std::nullopt;
}

}  // namespace sof2
