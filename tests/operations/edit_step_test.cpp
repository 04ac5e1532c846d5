// SPDX-License-Identifier: MIT
// The one edit step every writer goes through, on files in memory: what it
// does where the lock cannot be had, and where another program writes the
// file between the read and the replace.
#include <gtest/gtest.h>

#include <string>

#include "operations/edit_step.h"
#include "support/memory_files.h"

namespace sof2 {
namespace {

const std::filesystem::path kFile = std::filesystem::path("game") / "sof2mp.cfg";

EditResult AddLine(test::MemoryFiles& files) {
    test::FakeElevation elevation;
    return EditFile(kFile,
                    [](LineBuffer lines) {
                        lines.push_back("ours");
                        return std::optional(Change{std::move(lines), "ours", std::nullopt});
                    },
                    {files, elevation});
}

// A file system that locks nothing: the change is made, it says that it ran
// without the lock, and a write by another program is still not lost.
TEST(EditStep, WithoutALockTheChangeIsSaidAndStillChecked) {
    test::MemoryFiles files;
    files.lockUnsupported = true;
    files.files[kFile] = "a\r\n";
    int writes = 0;
    files.beforeReplace = [&] {
        if (writes++ == 0) files.files[kFile] += "the game's\r\n";
    };
    const auto edit = AddLine(files);
    EXPECT_EQ(edit.status, EditStatus::Written);
    EXPECT_EQ(files.files[kFile], "a\r\nthe game's\r\nours\r\n");
    ASSERT_EQ(edit.notes.said.size(), 1u);
    const std::string& said = edit.notes.said[0];
    EXPECT_TRUE(said.starts_with("warning: the file system of\r\n\r\n")) << said;
    EXPECT_NE(said.find("locks no files (No locks available), so this change runs without the lock"), std::string::npos)
        << said;
}

}  // namespace
}  // namespace sof2
