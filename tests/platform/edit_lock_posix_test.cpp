// SPDX-License-Identifier: MIT
// The edit lock on a file system that locks nothing (some network and FUSE
// ones): said, and no lock file left behind for ever.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/edit_lock.h"
#include "support/temp_folder.h"

namespace sof2 {
namespace {

int NoLocks(int, int) {
    errno = ENOLCK;
    return -1;
}

TEST(EditLockPosix, AFileSystemThatLocksNothingIsSaidAndLeavesNoLockFile) {
    const test::TempFolder folder;
    const auto cfg = folder / "sof2mp.cfg";
    test::WriteBytes(cfg, "x\r\n");
    const LockOutcome taken = TakeEditLock(cfg, NoLocks);
    EXPECT_EQ(taken.status, LockOutcome::Status::Unsupported);
    EXPECT_EQ(taken.lock, nullptr);
    EXPECT_FALSE(taken.reason.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "sof2mp.cfg.lock"));

    // Where locks work, the lock file lives while the lock is held.
    auto held = TakeEditLock(cfg);
    ASSERT_EQ(held.status, LockOutcome::Status::Taken);
    EXPECT_TRUE(std::filesystem::exists(folder / "sof2mp.cfg.lock"));
    held.lock.reset();
    EXPECT_FALSE(std::filesystem::exists(folder / "sof2mp.cfg.lock"));
}

}  // namespace
}  // namespace sof2
