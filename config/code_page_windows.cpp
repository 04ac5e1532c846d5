/*
 * Converts text between the ANSI code page and UTF-8 by way of UTF-16, as Windows converts only to
 * and from wide text. Each direction widens with the source code page, then narrows with the
 * target one.
 */
#include "config/code_page.h"

#include <windows.h>

namespace sof2 {
namespace {

std::wstring Widen(const std::string& bytes, UINT codePage) {
    // The API fails on a size of zero, so empty text returns early.
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string Narrow(const std::wstring& wide, UINT codePage) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // With no buffer the call only returns the size needed. A character the code page lacks is
    // replaced, so Utf8ToAnsi can lose text.
    const int length = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::string AnsiToUtf8(const std::string& bytes) { return Narrow(Widen(bytes, CP_ACP), CP_UTF8); }

std::string Utf8ToAnsi(const std::string& text) { return Narrow(Widen(text, CP_UTF8), CP_ACP); }

}  // namespace sof2
