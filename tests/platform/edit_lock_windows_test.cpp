// SPDX-License-Identifier: MIT
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/windows_files.h"
#include "support/counted_waits.h"
#include "support/line_store_fixture.h"
#include "support/temp_folder.h"

namespace sof2 {
namespace {

// Another of our edits holds the lock: it is waited for, about 10 seconds,
// then said busy; once it ends, the lock is free and its file gone.
TEST(WindowsEditLock, AnotherEditIsWaitedFor) {
    const test::TempFolder folder;
    const auto cfg = folder / "sof2mp.cfg";
    WindowsFiles first;
    auto held = first.LockForEdit(cfg);
    ASSERT_EQ(held.status, LockOutcome::Status::Taken);

    test::CountedWaits counted;
    WindowsFiles second(counted.calls);
    const auto busy = second.LockForEdit(cfg);
    EXPECT_EQ(busy.status, LockOutcome::Status::Busy);
    EXPECT_FALSE(busy.reason.empty());
    EXPECT_GE(counted.waited, 10'000u);
    EXPECT_LT(counted.waited, 10'100u);

    held.lock.reset();
    EXPECT_EQ(test::EntriesIn(folder.path()), 0u);
    auto taken = second.LockForEdit(cfg);
    EXPECT_EQ(taken.status, LockOutcome::Status::Taken);
}

// A lock file is refused to everybody for a moment after its holder let it
// go ("delete pending"): that is waited for like a holder. Only a folder
// that refuses the lock file itself leaves the edit to go on without one.
TEST(WindowsEditLock, OnlyAFolderThatRefusesTheLockFileGoesWithout) {
    const struct {
        const char* what;
        int denials;        // of the lock file's open, before it is let through
        DWORD lookingSays;  // a look at the lock file meanwhile
        LockOutcome::Status status;
        bool waits;
    } cases[] = {
        {"a lock file just let go", 8, ERROR_ACCESS_DENIED, LockOutcome::Status::Taken, true},
        {"a lock file gone between the try and the look", 3, ERROR_FILE_NOT_FOUND, LockOutcome::Status::Taken, false},
        {"a folder that takes no new files", 1000, ERROR_FILE_NOT_FOUND, LockOutcome::Status::Unavailable, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempFolder folder;
        test::CountedWaits counted;
        const auto real = SystemWin32FileCalls();
        int denials = c.denials;
        counted.calls.createFile = [&](const wchar_t* path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
            if (std::wstring(path).ends_with(L".lock") && denials-- > 0) {
                SetLastError(ERROR_ACCESS_DENIED);
                return INVALID_HANDLE_VALUE;
            }
            return real.createFile(path, access, share, disposition, flags);
        };
        counted.calls.getFileAttributes = [&](const wchar_t* path) {
            if (std::wstring(path).ends_with(L".lock") && denials > 0) {
                SetLastError(c.lookingSays);
                return INVALID_FILE_ATTRIBUTES;
            }
            return real.getFileAttributes(path);
        };
        WindowsFiles files(counted.calls);
        const auto taken = files.LockForEdit(folder / "sof2mp.cfg");
        EXPECT_EQ(taken.status, c.status);
        EXPECT_EQ(counted.waited > 0, c.waits) << counted.waited;
        EXPECT_EQ(taken.lock != nullptr, c.status == LockOutcome::Status::Taken);
    }
}

}  // namespace
}  // namespace sof2
