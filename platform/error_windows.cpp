// SPDX-License-Identifier: MIT
#include "platform/error_windows.h"

#include "text/wide_text.h"

namespace sof2 {

// Puts an error code into words, through a buffer that the system allocates and this function
// frees.
std::string SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // A code without a message still gives its number; no buffer was allocated, so none is freed.
    if (length == 0) return "system error " + std::to_string(error);
    std::wstring message(text, length);
    // message has its own copy by now.
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' '))
        message.pop_back();
    return WideToUtf8(message);
}

}  // namespace sof2
