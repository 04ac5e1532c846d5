// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace sof2::test {

// Whether a program holds the file so that nobody may replace it now.
inline bool HeldAgainstReplace(const std::filesystem::path& path) {
    const HANDLE file = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// Another process, hold_file.exe (built in the folder above the tests'
// own), that holds a file open for a time: shared with no one, or letting
// others read it beside; with a line, it adds that line (UTF-8) at the end
// before it lets go.
class HeldFile {
public:
    enum class Sharing { None, Read };

    HeldFile(const std::filesystem::path& file, DWORD milliseconds, Sharing sharing = Sharing::None,
             const std::wstring& line = {}) {
        std::wstring self(MAX_PATH, L'\0');
        self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
        const auto program = std::filesystem::path(self).parent_path().parent_path() / L"hold_file.exe";
        std::wstring commandLine = L"\"" + program.wstring() + L"\" \"" + file.wstring() + L"\" " +
                                   std::to_wstring(milliseconds) + (sharing == Sharing::Read ? L" read" : L"") +
                                   (line.empty() ? L"" : L" \"" + line + L"\"");
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &info_))
            return;
        // Held once a replace is refused; the hold's time runs from there. A
        // busy machine may take seconds to start it.
        for (int tries = 0; tries < 3000 && !holding_; ++tries) {
            holding_ = HeldAgainstReplace(file);
            if (!holding_ && WaitForSingleObject(info_.hProcess, 10) == WAIT_OBJECT_0) break;
        }
    }
    ~HeldFile() {
        if (!info_.hProcess) return;
        Ended();
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool holding() const { return holding_; }
    void Ended() const { WaitForSingleObject(info_.hProcess, INFINITE); }

private:
    PROCESS_INFORMATION info_{};
    bool holding_ = false;
};

}  // namespace sof2::test
