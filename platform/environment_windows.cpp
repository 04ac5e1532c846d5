// SPDX-License-Identifier: MIT
#include "platform/environment_windows.h"

#include <windows.h>

namespace sof2 {

// Asks for the size first, then fills a buffer of that size.
std::optional<std::wstring> EnvironmentValue(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
    // For "abc", size is 4 with the ending null and length 3; a value that grew in between gives
    // length >= size.
    if (length == 0 || length >= size) return std::nullopt;
    value.resize(length);
    return value;
}

}  // namespace sof2
