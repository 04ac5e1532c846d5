// SPDX-License-Identifier: MIT
#include "text/wide_text.h"

#include <windows.h>

namespace sof2 {
namespace {

std::wstring Widen(const std::string& bytes, UINT codePage) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string Narrow(const std::wstring& wide, UINT codePage, DWORD flags) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

}  // namespace

unsigned GameCodePage() {
    static const unsigned codePage = [] {
        const UINT system = GetACP();
        CPINFO info{};
        return GetCPInfo(system, &info) && info.MaxCharSize == 1 ? system : 1252u;
    }();
    return codePage;
}

std::wstring AnsiToWide(const std::string& bytes) { return Widen(bytes, GameCodePage()); }

// No best fit: a character the code page lacks becomes '?' rather than a
// look-alike letter, so what is written is what the user can see was lost.
std::string WideToAnsi(const std::wstring& wide) { return Narrow(wide, GameCodePage(), WC_NO_BEST_FIT_CHARS); }

std::wstring Utf8ToWide(const std::string& text) { return Widen(text, CP_UTF8); }

std::string WideToUtf8(const std::wstring& wide) { return Narrow(wide, CP_UTF8, 0); }

}  // namespace sof2
