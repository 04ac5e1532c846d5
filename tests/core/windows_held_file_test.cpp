// SPDX-License-Identifier: MIT
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_store_fixture.h"
#include "name/set_name.h"
#include "support/game_running.h"

namespace sof2 {
namespace {

using test::EntriesIn;
using test::ReadBytes;
using test::WriteBytes;

// The holding program, built beside this test.
std::filesystem::path HoldFileProgram() {
    std::wstring self(MAX_PATH, L'\0');
    // The call returns the length without the closing NUL; cutting the buffer to it keeps the
    // padding out of the path.
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return std::filesystem::path(self).parent_path() / L"hold_file.exe";
}

// Tells whether someone else holds the file. This open shares reading and writing itself, and any
// other failure, such as a missing file, counts as not held.
bool SharingRefused(const std::filesystem::path& path) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// Another process that holds the file, shared with no one, for a time.
class Hold {
public:
    Hold(const std::filesystem::path& file, DWORD milliseconds) {
        const auto program = HoldFileProgram();
        // Both paths are quoted, as they may contain spaces. The string is a local of its own
        // because CreateProcessW may write into the command line it is given.
        std::wstring commandLine =
            L"\"" + program.wstring() + L"\" \"" + file.wstring() + L"\" " + std::to_wstring(milliseconds);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // If the program does not start, holding() stays false and the destructor has nothing to
        // wait for.
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &info_))
            return;
        // Held once another open is refused; the hold's time runs from there.
        for (int tries = 0; tries < 500 && !holding_; ++tries) {
            // Tries for about 5 seconds: 500 times with 10 ms between. After that holding_ stays
            // false and the test stops at its ASSERT.
            holding_ = SharingRefused(file);
            if (!holding_) Sleep(10);
        }
    }
    ~Hold() {
        if (!info_.hProcess) return;
        // Waits for the holder to end by itself, so the file is free again before the test's
        // folder goes.
        Ended();
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    // A copy would close the same two handles a second time.
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    bool holding() const { return holding_; }
    void Ended() const { WaitForSingleObject(info_.hProcess, INFINITE); }

private:
    PROCESS_INFORMATION info_{};
    bool holding_ = false;
};

const std::string kOld = "seta name \"Old\"\r\nbind F5 \"say gg\"\r\n";

using HeldFileTest = test::LineStoreTest;

TEST_F(HeldFileTest, AShortHoldIsWaitedOut) {
    WriteBytes(cfg, kOld);
    // 1.2 seconds is shorter than the save is ready to wait, so the user hears only of the
    // success.
    const Hold hold(cfg, 1200);
    ASSERT_TRUE(hold.holding());
    SetMpName(cfg, "Held^1", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: multiplayer name set to Held^1"});
    EXPECT_EQ(ReadBytes(cfg), "seta name \"Held^1\"\r\nbind F5 \"say gg\"\r\n");
    EXPECT_EQ(EntriesIn(folder.path()), 1u) << "no temporary file is left";
}

TEST_F(HeldFileTest, ALongHoldLeavesTheFileWholeAndSaysWhy) {
    WriteBytes(cfg, kOld);
    // 12 seconds is far longer than that wait. The file is read before it is written, so the
    // message speaks of reading.
    const Hold hold(cfg, 12000);
    ASSERT_TRUE(hold.holding());
    SetMpName(cfg, "Held^1", dialogs, test::GameNotRunning, SystemFileAccess());
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    const std::string said = "message: error: could not read the file\r\n\r\n" + DisplayPath(cfg) +
                             "\r\n\r\nAnother program has the file open. Try again in a moment.";
    EXPECT_TRUE(dialogs.transcript[0].starts_with(said)) << dialogs.transcript[0];
    EXPECT_TRUE(dialogs.transcript[0].ends_with("\r\n\r\nNothing was changed.")) << dialogs.transcript[0];
    // Shows that the save gave up while the file was still held.
    EXPECT_TRUE(SharingRefused(cfg)) << "the hold outlasted the wait";
    // Until the holder has ended, the test's own read would be refused too.
    hold.Ended();
    EXPECT_EQ(ReadBytes(cfg), kOld);
    EXPECT_EQ(EntriesIn(folder.path()), 1u) << "no temporary file is left";

    dialogs.transcript.clear();
    // The failed try must leave nothing behind that hinders the next one.
    SetMpName(cfg, "Later", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: multiplayer name set to Later"});
    EXPECT_EQ(ReadBytes(cfg), "seta name \"Later\"\r\nbind F5 \"say gg\"\r\n");
}

}  // namespace
}  // namespace sof2
