// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sof2 {

// The code page of the game's bytes (the file, the name, the messages):
// Windows-1252 off Windows, where every byte converts to Unicode and back
// unchanged; on Windows the system's single-byte code page, or Windows-1252
// where that is a multi-byte one (GameCodePage). Unicode text here is UTF-8.
std::string AnsiToUtf8(const std::string& bytes);

// Characters the code page lacks become '?', as Windows does: for what is
// only shown. What is written into the game's file goes through
// Utf8ToAnsiExact.
std::string Utf8ToAnsi(const std::string& text);

// The game's byte for one character; none where the code page lacks it.
std::optional<char> CharToAnsi(char32_t c);

// Text converted with nothing lost or guessed, or what stopped it.
struct ExactAnsi {
    std::string bytes;
    bool malformed = false;           // not well-formed UTF-8
    std::optional<char32_t> missing;  // the first character the code page lacks
    bool ok() const { return !malformed && !missing; }
};

ExactAnsi Utf8ToAnsiExact(std::string_view text);

// The code page's name, as a message names it ("Windows-1252").
std::string CodePageName();

}  // namespace sof2
