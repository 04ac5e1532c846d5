// SPDX-License-Identifier: MIT
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/processes.h"
#include "support/temp_folder.h"

namespace sof2 {
namespace {

// The idle program, built beside this test.
std::filesystem::path IdleProgram() {
    std::wstring self(MAX_PATH, L'\0');
    // GetModuleFileNameW returns the length without the NUL, so the resize cuts the buffer down to
    // the path itself.
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return std::filesystem::path(self).parent_path() / L"idle_program.exe";
}

// A program started and, when this goes out of scope, ended.
class RunningProgram {
public:
    explicit RunningProgram(const std::filesystem::path& exe) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        // The quotes keep a path with spaces together as one argument. CreateProcessW may write to
        // its command line, so it gets a local string it can change.
        std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
        started_ = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                  &startup, &info_) != 0;
    }
    ~RunningProgram() {
        if (!started_) return;
        TerminateProcess(info_.hProcess, 0);
        // TerminateProcess returns before the process has ended. Waiting here lets the test's last
        // check find it gone and lets the temporary folder delete the exe, which Windows refuses
        // while it runs.
        WaitForSingleObject(info_.hProcess, INFINITE);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    // A copy would close the same handles twice.
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    bool started() const { return started_; }

private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

TEST(IsProgramRunning, FindsTheGameByItsExeNameInAnyCase) {
    const test::TempFolder folder;
    const auto game = folder / "SoF2MP.exe";
    // Windows lists a process under its exe's file name, so a copy under the game's name stands in
    // for the game.
    std::filesystem::copy_file(IdleProgram(), game);
    ASSERT_FALSE(IsProgramRunning("SoF2MP.exe")) << "a game is running already";
    {
        const RunningProgram running(game);
        ASSERT_TRUE(running.started());
        EXPECT_TRUE(IsProgramRunning("SoF2MP.exe"));
        EXPECT_TRUE(IsProgramRunning("sof2mp.EXE"));
        // The whole file name must match: neither a missing extension nor a mere tail of the name
        // is enough.
        EXPECT_FALSE(IsProgramRunning("SoF2MP"));
        EXPECT_FALSE(IsProgramRunning("F2MP.exe"));
    }
    EXPECT_FALSE(IsProgramRunning("SoF2MP.exe"));
}

}  // namespace
}  // namespace sof2
