// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sof2 {

// Appends the character's UTF-8 bytes to out.
void AppendUtf8(std::string& out, char32_t c);

// The characters of well-formed UTF-8; none for anything else: a stray or
// missing continuation byte, an overlong form (0xC0 0x80 for NUL), a
// surrogate, or a value past U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

}  // namespace sof2
