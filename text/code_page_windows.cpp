// SPDX-License-Identifier: MIT
#include "text/code_page.h"

#include <windows.h>

#include "text/wide_text.h"

namespace sof2 {

// No best fit and no default character: a character that the code page
// lacks has no byte, rather than a look-alike or a '?'.
std::optional<char> CharToAnsi(char32_t c) {
    std::wstring wide;
    if (c >= 0x10000) {
        wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
        wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        wide += static_cast<wchar_t>(c);
    }
    char byte = 0;
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(GameCodePage(), WC_NO_BEST_FIT_CHARS, wide.data(),
                                           static_cast<int>(wide.size()), &byte, 1, nullptr, &usedDefault);
    if (length != 1 || usedDefault) return std::nullopt;
    return byte;
}

std::string CodePageName() { return "Windows-" + std::to_string(GameCodePage()); }

std::string AnsiToUtf8(const std::string& bytes) { return WideToUtf8(AnsiToWide(bytes)); }

std::string Utf8ToAnsi(const std::string& text) { return WideToAnsi(Utf8ToWide(text)); }

}  // namespace sof2
