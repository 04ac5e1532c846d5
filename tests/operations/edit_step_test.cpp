// SPDX-License-Identifier: MIT
// The one edit step every writer goes through, on files in memory: what it
// does where the lock cannot be had, and where another program writes the
// file between the read and the replace.
#include <gtest/gtest.h>

#include <string>

#include "operations/edit_step.h"
#include "support/memory_files.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

const std::filesystem::path kFile = std::filesystem::path("game") / "sof2mp.cfg";

EditStatus AddLine(test::MemoryFiles& files, test::ScriptedDialogs& dialogs) {
    test::FakeElevation elevation;
    return EditFile(kFile,
                    [](LineBuffer lines) {
                        lines.push_back("ours");
                        return std::optional(Change{std::move(lines), "ours", std::nullopt});
                    },
                    dialogs, {files, elevation});
}

// A file system that locks nothing: the change is made, it says that it ran
// without the lock, and a write by another program is still not lost.
TEST(EditStep, WithoutALockTheChangeIsSaidAndStillChecked) {
    test::MemoryFiles files;
    test::ScriptedDialogs dialogs;
    files.lockUnsupported = true;
    files.files[kFile] = "a\r\n";
    int writes = 0;
    files.beforeReplace = [&] {
        if (writes++ == 0) files.files[kFile] += "the game's\r\n";
    };
    EXPECT_EQ(AddLine(files, dialogs), EditStatus::Written);
    EXPECT_EQ(files.files[kFile], "a\r\nthe game's\r\nours\r\n");
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_TRUE(dialogs.transcript[0].starts_with("message: warning: the file system of\r\n\r\n"))
        << dialogs.transcript[0];
    EXPECT_NE(dialogs.transcript[0].find("locks no files (No locks available), so this change runs without the lock"),
              std::string::npos)
        << dialogs.transcript[0];
}

}  // namespace
}  // namespace sof2
