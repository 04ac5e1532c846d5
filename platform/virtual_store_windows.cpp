// SPDX-License-Identifier: MIT
#include "platform/virtual_store.h"

#include <windows.h>

#include <algorithm>

#include "platform/environment_windows.h"
#include "platform/native_path.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

std::optional<std::wstring> LongPathOf(const std::wstring& path) {
    const DWORD size = GetLongPathNameW(path.c_str(), nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring longPath(size, L'\0');
    const DWORD length = GetLongPathNameW(path.c_str(), longPath.data(), size);
    if (length == 0 || length >= size) return std::nullopt;
    longPath.resize(length);
    return longPath;
}

// Windows files the copy under the long names of the folders ("Program Files
// (x86)", not "PROGRA~2"), so the part that exists is made long; the file
// itself may not exist yet.
std::wstring LongForm(const std::wstring& path) {
    std::wstring head = path;
    std::wstring tail;
    for (;;) {
        if (const auto longHead = LongPathOf(head)) return *longHead + tail;
        const std::size_t cut = head.find_last_of(L'\\');
        if (cut == std::wstring::npos || cut < 3) return path;
        tail = head.substr(cut) + tail;
        head.resize(cut);
    }
}

}  // namespace

std::optional<std::filesystem::path> VirtualStoreCopy(const std::string& windowsText) {
    std::wstring path = Utf8ToWide(windowsText);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    if (path.size() < 3 || !IsDriveLetter(path[0]) || path[1] != L':' || path[2] != L'\\') return std::nullopt;
    const auto store = EnvironmentValue(L"LOCALAPPDATA");
    if (!store) return std::nullopt;
    path = LongForm(path);
    // Doubled separators would make the rest a rooted path that replaces the store.
    const std::size_t rest = path.find_first_not_of(L'\\', 2);
    const std::wstring underDrive = rest == std::wstring::npos ? std::wstring() : path.substr(rest);
    return std::filesystem::path(*store) / L"VirtualStore" / underDrive;
}

}  // namespace sof2
