// SPDX-License-Identifier: MIT
#include "platform/registry_windows.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "text/fold_case.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

// Reads and writes string values through the Win32 registry calls, turning UTF-8 into UTF-16 on
// the way in and back on the way out. Both registries share ReadFrom and WriteTo, which take the
// root key and view and open a key for the length of one call, so no handle is kept between calls.
// The machine registry tries HKEY_LOCAL_MACHINE first and turns to HKEY_CURRENT_USER only for its
// own key; the user registry uses the latter alone.
class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey() {
        if (key_) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    // Filled by the call that opens or creates the key; a key already held would be overwritten
    // without being closed.
    HKEY& out() { return key_; }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

std::string ReadFrom(HKEY root, REGSAM view, const std::wstring& subKey, const std::wstring& valueName) {
    OpenKey key;
    if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_QUERY_VALUE | view, &key.out()) != ERROR_SUCCESS) return {};
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return {};
    // Room for an odd byte count; the value need not end with a NUL. Its type
    // is judged by the read that gives the data.
    std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
    // The first call's byte count sized the buffer: 5 bytes give 5 / 2 + 1 = 3 characters, which
    // is room for 6 bytes. A value that grew in between fails here and reads as empty.
    if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return {};
    const auto end = std::find(data.begin(), data.begin() + size / sizeof(wchar_t), L'\0');
    return WideToUtf8(std::wstring(data.begin(), end));
}

bool WriteTo(HKEY root, REGSAM view, const std::string& subKey, const std::string& valueName, const std::string& text,
             const std::function<LSTATUS(HKEY, const std::wstring&, REGSAM, HKEY&)>& createKey) {
    const auto wideText = Utf8ToWide(text);
    // The stored size counts the closing NUL: "abc" gives (3 + 1) * 2 = 8 bytes.
    const auto bytes = static_cast<DWORD>((wideText.size() + 1) * sizeof(wchar_t));
    OpenKey key;
    if (createKey(root, Utf8ToWide(subKey), view, key.out()) != ERROR_SUCCESS) return false;
    return RegSetValueExW(key.get(), Utf8ToWide(valueName).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(wideText.c_str()), bytes) == ERROR_SUCCESS;
}

LSTATUS CreateKey(HKEY root, const std::wstring& subKey, REGSAM view, HKEY& key) {
    return RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE | view, nullptr, &key, nullptr);
}

}  // namespace

LSTATUS WindowsRegistry::CreateKeyForWriting(HKEY root, const std::wstring& subKey, REGSAM view, HKEY& key) {
    return CreateKey(root, subKey, view, key);
}

// Folded once here, so that MovesToTheUser need fold only the key it is asked about.
WindowsRegistry::WindowsRegistry(std::string ownKey) : ownKey_(FoldCase(ownKey)) {}

bool WindowsRegistry::MovesToTheUser(const std::string& subKey) const { return FoldCase(subKey) == ownKey_; }

std::string WindowsRegistry::ReadRegString(const std::string& subKey, const std::string& valueName) {
    const auto wideKey = Utf8ToWide(subKey);
    const auto wideValue = Utf8ToWide(valueName);
    auto text = ReadFrom(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, wideKey, wideValue);
    // An empty machine value looks the same as a missing one, so it too gives way to the user's.
    if (text.empty() && MovesToTheUser(subKey)) text = ReadFrom(HKEY_CURRENT_USER, 0, wideKey, wideValue);
    return text;
}

void WindowsRegistry::WriteRegString(const std::string& subKey, const std::string& valueName, const std::string& text) {
    // Goes through the virtual method, so a derived class can refuse the key and bring on the
    // fallback below.
    const auto createKey = [this](HKEY root, const std::wstring& path, REGSAM view, HKEY& key) {
        return CreateKeyForWriting(root, path, view, key);
    };
    if (WriteTo(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, subKey, valueName, text, createKey)) return;
    if (MovesToTheUser(subKey)) WriteTo(HKEY_CURRENT_USER, 0, subKey, valueName, text, createKey);
}

std::string WindowsUserRegistry::ReadRegString(const std::string& subKey, const std::string& valueName) {
    return ReadFrom(HKEY_CURRENT_USER, 0, Utf8ToWide(subKey), Utf8ToWide(valueName));
}

void WindowsUserRegistry::WriteRegString(const std::string& subKey, const std::string& valueName,
                                         const std::string& text) {
    WriteTo(HKEY_CURRENT_USER, 0, subKey, valueName, text, CreateKey);
}

}  // namespace sof2
