// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace sof2 {

// Where Windows path text (registry text, see Registry) lies on this system;
// none when the text does not map (a UNC or relative path, an unknown drive):
// the file then counts as missing.
using NativePathMapper = std::function<std::optional<std::filesystem::path>(const std::string&)>;

// Windows path text as UTF-8, to show to the player.
std::string PathTextToUtf8(const std::string& windowsText);

// A letter that can name a drive in Windows path text ("C:").
template <typename Char>
constexpr bool IsDriveLetter(Char c) {
    return (c >= Char('A') && c <= Char('Z')) || (c >= Char('a') && c <= Char('z'));
}

}  // namespace sof2
