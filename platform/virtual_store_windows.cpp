// SPDX-License-Identifier: MIT
#include "platform/virtual_store.h"

#include <windows.h>

#include "text/wide_text.h"

namespace sof2 {
namespace {

std::optional<std::wstring> LocalAppData() {
    const DWORD size = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), size);
    if (length == 0 || length >= size) return std::nullopt;
    value.resize(length);
    return value;
}

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::optional<std::filesystem::path> VirtualStoreCopy(const std::string& windowsText) {
    if (windowsText.size() < 3 || !IsDriveLetter(windowsText[0]) || windowsText[1] != ':' || windowsText[2] != '\\')
        return std::nullopt;
    const auto store = LocalAppData();
    if (!store) return std::nullopt;
    // Doubled separators would make the rest a rooted path that replaces the store.
    const std::size_t rest = windowsText.find_first_not_of('\\', 2);
    const std::string underDrive = rest == std::string::npos ? std::string() : windowsText.substr(rest);
    return std::filesystem::path(*store) / L"VirtualStore" / AnsiToWide(underDrive);
}

}  // namespace sof2
