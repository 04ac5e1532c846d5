// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace sof2 {

// The ANSI code page of the files and the registry: Windows-1252 off Windows,
// where every byte converts to Unicode and back unchanged; the system's own
// code page on Windows. Unicode text here is UTF-8.
std::string AnsiToUtf8(const std::string& bytes);

// Characters the code page lacks become '?', as Windows does.
std::string Utf8ToAnsi(const std::string& text);

}  // namespace sof2
