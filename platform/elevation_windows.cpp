// SPDX-License-Identifier: MIT
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "platform/elevation.h"

namespace sof2 {
namespace {

std::wstring ThisProgram() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// A standard user's program runs with a filtered token; "runas" asks
// Windows' consent prompt for the full one.
class WindowsElevation : public Elevation {
public:
    bool Possible() override {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
        TOKEN_ELEVATION elevation{};
        DWORD size = 0;
        const bool known = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) != 0;
        CloseHandle(token);
        return known && !elevation.TokenIsElevated;
    }

    bool Restart() override {
        const std::wstring program = ThisProgram();
        if (program.empty()) return false;
        SHELLEXECUTEINFOW start{};
        start.cbSize = sizeof start;
        start.fMask = SEE_MASK_NOASYNC;
        start.lpVerb = L"runas";
        start.lpFile = program.c_str();
        start.nShow = SW_SHOWNORMAL;
        if (!ShellExecuteExW(&start)) return false;
        // Nothing is being written: the save that led here was refused.
        ExitProcess(0);
    }
};

}  // namespace

Elevation& SystemElevation() {
    static WindowsElevation elevation;
    return elevation;
}

}  // namespace sof2
