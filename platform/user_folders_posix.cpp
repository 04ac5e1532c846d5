// SPDX-License-Identifier: MIT
#include "platform/user_folders.h"

#include <cstdlib>

namespace sof2 {

// Finds folders through environment variables, each lookup resting on one test: a missing, empty
// or relative value gives none. The folders are only named, neither checked for nor created.
std::optional<std::filesystem::path> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> HomeFolder() { return AbsolutePathIn("HOME"); }

std::optional<std::filesystem::path> OwnConfigFolder() {
    if (auto config = AbsolutePathIn("XDG_CONFIG_HOME")) return *config / "quorvane";
    // Also reached when XDG_CONFIG_HOME is set but relative.
    if (auto home = HomeFolder()) return *home / ".config" / "quorvane";
    return std::nullopt;
}

}  // namespace sof2
