// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"
#include "text/wide_text.h"

namespace sof2::test {

// %LOCALAPPDATA% set while it lives.
class ScopedLocalAppData {
public:
    explicit ScopedLocalAppData(const wchar_t* value) {
        wchar_t old[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", old, MAX_PATH);
        if (length > 0 && length < MAX_PATH) old_ = old;
        SetEnvironmentVariableW(L"LOCALAPPDATA", value);
    }
    ~ScopedLocalAppData() { SetEnvironmentVariableW(L"LOCALAPPDATA", old_.empty() ? nullptr : old_.c_str()); }
    ScopedLocalAppData(const ScopedLocalAppData&) = delete;
    ScopedLocalAppData& operator=(const ScopedLocalAppData&) = delete;

private:
    std::wstring old_;
};

// The game under Program Files and the player's VirtualStore, both in the
// test's folder.
class VirtualStoreFolders : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path install = folder / "Program Files (x86)" / "SOF2";
    std::filesystem::path mp = install / "base" / "mp";
    std::filesystem::path localAppData = folder / "Local";
    ScopedLocalAppData store{localAppData.c_str()};
    // InstallPath as the registry holds it.
    std::string installText = WideToUtf8(install.wstring());
    std::filesystem::path storedMp = localAppData / "VirtualStore" / install.relative_path() / "base" / "mp";

    void SetUp() override {
        std::filesystem::create_directories(mp);
        WriteBytes(mp / "sof2mp.cfg", "seta name \"Real\"\r\n");
    }
};

// The 8.3 name the system gives a path, UTF-8.
inline std::string ShortPath(const std::filesystem::path& path) {
    std::wstring shortPath(MAX_PATH, L'\0');
    shortPath.resize(GetShortPathNameW(path.c_str(), shortPath.data(), MAX_PATH));
    return WideToUtf8(shortPath);
}

}  // namespace sof2::test
