// SPDX-License-Identifier: MIT
// The history of changes at the command line: what it lists, what it puts
// back, what the game changed between two of ours, and how much it keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/commands.h"
#include "support/command_history.h"
#include "support/temp_folder.h"
#include "support/test_command_host.h"

namespace sof2 {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

using HistoryTest = test::CommandHistoryTest;

// The game rewrites the file between two of our changes: its change is
// listed, and what we had written before it can be put back.
TEST_F(HistoryTest, AChangeByTheGameBetweenTwoOfOursIsListed) {
    WriteBytes(cfg, "seta name \"A\"\r\n");
    EXPECT_EQ(Command({"set-name", "B"}).status, kDone);
    const std::string ours = ReadBytes(cfg);
    WriteBytes(cfg, "unbindall\r\nseta name \"B\"\r\nseta by_the_game \"1\"\r\n");
    EXPECT_EQ(Command({"set-name", "C"}).status, kDone);

    EXPECT_EQ(Words(), (std::vector<std::string>{"name B \u2192 C", "changed by the game", "name A \u2192 B"}));
    EXPECT_EQ(history.VersionBefore(cfg, 2), ours);
    EXPECT_EQ(history.VersionBefore(cfg, 3), "unbindall\r\nseta name \"B\"\r\nseta by_the_game \"1\"\r\n");
}

TEST_F(HistoryTest, NeverMoreThanThirtyVersions) {
    WriteBytes(cfg, "seta name \"A\"\r\n");
    for (int i = 0; i < 35; ++i) EXPECT_EQ(Command({"set-name", "N" + std::to_string(i)}).status, kDone);
    const auto entries = history.Entries(cfg);
    ASSERT_EQ(entries.size(), kHistoryLength);
    EXPECT_EQ(entries.front().number, 35u);
    EXPECT_EQ(entries.back().number, 6u);
    EXPECT_FALSE(history.VersionBefore(cfg, 5));
    std::size_t versions = 0;
    for (const auto& file : fs::recursive_directory_iterator(folder / "state"))
        versions += file.path().filename().string().ends_with(".cfg");
    // The thirty, and the file as the last change left it: the next one's.
    EXPECT_EQ(versions, kHistoryLength + 1);
}

// The history is what puts back a file that was deleted: it is listed, and
// a restore makes the file again. A file that is gone and never had a
// history is a mistyped name.
TEST_F(HistoryTest, AFileThatIsGoneIsListedAndMadeAgain) {
    WriteBytes(cfg, "seta name \"A\"\r\n");
    EXPECT_EQ(Command({"set-name", "B"}).status, kDone);
    fs::remove(cfg);
    const auto listed = Command({"history"});
    EXPECT_EQ(listed.status, kDone);
    EXPECT_TRUE(listed.out.starts_with("1\t")) << listed.out;
    const auto restored = Command({"restore", "1"});
    EXPECT_EQ(restored.status, kDone) << restored.err;
    EXPECT_EQ(ReadBytes(cfg), "seta name \"A\"\r\n");

    const auto mistyped = test::RunOnFile(host, {"history"}, folder / "sof2mp.cgf");
    EXPECT_EQ(mistyped.status, kFailed);
    EXPECT_NE(mistyped.err.find("There is no such file."), std::string::npos) << mistyped.err;
}

// Where the history cannot keep the file as it was, a script's change is
// refused with the reason, unless it says to go on without.
TEST_F(HistoryTest, AChangeThatCouldNotBeUndoneIsRefusedUnlessAskedFor) {
    WriteBytes(cfg, "seta name \"A\"\r\n");
    // A file where the history's folder should be.
    WriteBytes(folder / "state", "");
    const auto refused = Command({"set-name", "B"});
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("The history of changes cannot keep the file as it is now"), std::string::npos)
        << refused.err;
    EXPECT_TRUE(refused.err.ends_with(
        "Nothing was written.\nsof2name: --without-history makes the change all the same, with no way to undo "
        "it.\n"))
        << refused.err;
    EXPECT_EQ(ReadBytes(cfg), "seta name \"A\"\r\n");

    const auto done = Command({"set-name", "B", "--without-history"});
    EXPECT_EQ(done.status, kDone) << done.err;
    EXPECT_EQ(done.err, "");
    EXPECT_EQ(ReadBytes(cfg), "seta name \"B\"\r\n");
    EXPECT_EQ(Command({"binds", "--without-history"}).status, kUsage);
}

// Nothing written, nothing listed: a refused or failed command leaves no
// entry; a number the history does not hold is a wrong argument.
TEST_F(HistoryTest, WhatWasNotWrittenIsNotListed) {
    const std::string bytes = "seta name \"A\"\r\nbind F5 \"say hi\"\r\n";
    WriteBytes(cfg, bytes);
    const auto unbound = Command({"unbind", "F9"});
    EXPECT_EQ(unbound.status, kRefused);
    EXPECT_EQ(unbound.err, "sof2name: F9 is bound by no line of the file. Nothing was written.\n");
    EXPECT_EQ(Command({"bind", "F5", "gg"}).status, kRefused);
    EXPECT_EQ(Command({"set-name", "a\"b"}).status, kUsage);
    const auto unknown = Command({"restore", "4"});
    EXPECT_EQ(unknown.status, kUsage);
    EXPECT_EQ(unknown.err, "sof2name: the history holds no change 4 of this file. Nothing was written.\n");
    EXPECT_EQ(Command({"restore", "x"}).status, kUsage);
    EXPECT_EQ(ReadBytes(cfg), bytes);
    EXPECT_TRUE(Words().empty());
}

// Only the key's own lines go: F5 is not F50, and every other byte stays.
TEST_F(HistoryTest, UnbindRemovesOnlyThatKeysLines) {
    WriteBytes(cfg, "seta a \"1\"\nbind F5 \"say x\"\r\nbind F50 \"say y\"\r\nBIND \"f5\" z\r\n\r\nbind F9 \"say F5\"");
    const auto unbound = Command({"unbind", "f5"});
    EXPECT_EQ(unbound.status, kDone);
    EXPECT_EQ(unbound.out, "f5 was unbound\n");
    EXPECT_EQ(ReadBytes(cfg), "seta a \"1\"\r\nbind F50 \"say y\"\r\n\r\nbind F9 \"say F5\"\r\n");
}

}  // namespace
}  // namespace sof2
