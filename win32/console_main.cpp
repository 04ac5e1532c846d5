// SPDX-License-Identifier: MIT
// sof2name.com, the commands in a console: cmd and PowerShell take it before
// sof2name.exe for "sof2name", so the commands print there and give their
// status back. Without a command it starts the windows of sof2name.exe.
#include <windows.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/system_command_line.h"
#include "text/wide_text.h"

namespace {

int StartWindows() {
    std::wstring self(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()))) == self.size())
        self.resize(self.size() * 2);
    self.resize(length);
    std::wstring program = std::filesystem::path(self).replace_extension(L".exe").wstring();
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        std::cerr << "sof2name: could not start " << sof2::WideToUtf8(program) << '\n';
        return sof2::kFailed;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return sof2::kDone;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return StartWindows();
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) words.push_back(sof2::WideToUtf8(argv[i]));
    return sof2::RunSystemCommandLine(words);
}
