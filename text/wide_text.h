// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace sof2 {

// The code page of the game's bytes (names, messages): the system's ANSI code
// page when it is a single-byte one, else Windows-1252. The game draws one
// byte per character, so a multi-byte code page such as UTF-8 (65001, with
// "Use Unicode UTF-8 for worldwide language support") cannot spell a name.
unsigned GameCodePage();

// Windows speaks UTF-16; the program keeps the game's bytes in GameCodePage()
// and its own text (dialogs, registry text, paths) in UTF-8, so that no code
// page can lose a folder's name. These cross between them.
std::wstring AnsiToWide(const std::string& bytes);
std::string WideToAnsi(const std::wstring& wide);
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& wide);

}  // namespace sof2
