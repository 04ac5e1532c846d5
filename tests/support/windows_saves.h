// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <filesystem>
#include <set>
#include <string>

namespace sof2::test {

// A system call that fails with the error, as the calls of a save report it.
inline BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// The names of what a folder holds.
inline std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace sof2::test
