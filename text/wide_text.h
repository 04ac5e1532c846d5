// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace sof2 {

// Windows speaks UTF-16; the program keeps ANSI bytes (system code page) and
// hands UTF-8 to the dialogs. These cross between them.
std::wstring AnsiToWide(const std::string& bytes);
std::string WideToAnsi(const std::wstring& wide);
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& wide);

}  // namespace sof2
