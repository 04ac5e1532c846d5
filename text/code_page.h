// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace sof2 {

// The code page of the game's bytes (the file, the name, the messages):
// Windows-1252 off Windows, where every byte converts to Unicode and back
// unchanged; on Windows the system's single-byte code page, or Windows-1252
// where that is a multi-byte one (GameCodePage). Unicode text here is UTF-8.
std::string AnsiToUtf8(const std::string& bytes);

// Characters the code page lacks become '?', as Windows does.
std::string Utf8ToAnsi(const std::string& text);

}  // namespace sof2
