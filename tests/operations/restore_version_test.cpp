// SPDX-License-Identifier: MIT
// The restore on files in memory: the version kept before a change goes back
// byte for byte, as a change of its own, and only what the history holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/restore_version.h"
#include "support/memory_files.h"

namespace sof2 {
namespace {

namespace fs = std::filesystem;

const fs::path kFile = fs::path("game") / "sof2mp.cfg";

// Changes are made through EditFile and restored through RestoreVersion on the same files and the
// same history, so a test can check both the file's bytes and what the history recorded.
class RestoreVersionTest : public ::testing::Test {
protected:
    // Put there directly, not through the edit step, so the history does not know of it and the
    // first Add becomes change 1.
    void SetUp() override { files.files[kFile] = "first\r\n"; }

    // A change that adds a line, through the edit step, kept in the history.
    void Add(const std::string& line) {
        // A failed ASSERT leaves this helper alone, not the test that called it, and it needs the
        // helper to return void.
        ASSERT_EQ(EditFile(kFile,
                           [&](LineBuffer lines) {
                               lines.push_back(line);
                               return std::optional(Change{std::move(lines), "added " + line, std::nullopt});
                           },
                           {files, elevation}, {.history = &history})
                      .status,
                  EditStatus::Written);
    }
    Outcome Restore(std::uint64_t number, const Answers& answers = {}) {
        return RestoreVersion({.number = number}, answers, Context());
    }
    // The game's state is looked up when the verb asks, not when the context is built, so a test
    // may set running at any time before that.
    VerbContext Context() {
        return {.configFile = kFile, .access = {files, elevation}, .history = &history, .gameRunning = [this] {
                    return running;
                }};
    }
    // The words come in the history's own order, newest change first.
    std::vector<std::string> Words() {
        std::vector<std::string> words;
        for (const auto& entry : history.Entries(kFile)) words.push_back(entry.words);
        return words;
    }

    test::MemoryFiles files;
    test::FakeElevation elevation;
    std::int64_t clock = 1'800'000'000;
    // Members are initialised in the order declared, so files must stay above the history that is
    // built on it. Each look at the clock moves it on by one second.
    ChangeHistory history{files, "own", [this] { return clock++; }};
    bool running = false;
};

TEST_F(RestoreVersionTest, TheVersionGoesBackAsAChangeOfItsOwnThatCanBeUndone) {
    Add("second");
    Add("third");
    // Change 1 kept the file as it was before "second" was added, so going back to it drops both
    // later lines at once.
    const auto restored = Restore(1);
    EXPECT_EQ(restored.status, Outcome::Status::Done);
    EXPECT_EQ(restored.confirmations, std::vector<std::string>{"the file is as it was before change 1"});
    EXPECT_EQ(files.files[kFile], "first\r\n");
    // The restore is added on top and takes nothing away: the two changes it undid are still
    // listed, and it becomes change 3 itself.
    EXPECT_EQ(Words(), (std::vector<std::string>{"restored as before change 1", "added third", "added second"}));

    // The restore is undone in its turn.
    ASSERT_EQ(Restore(3).status, Outcome::Status::Done);
    EXPECT_EQ(files.files[kFile], "first\r\nsecond\r\nthird\r\n");
}

TEST_F(RestoreVersionTest, AChangeTheHistoryDoesNotHoldIsRefusedAndNothingWritten) {
    Add("second");
    // Only change 1 exists here, so 7 names nothing that was kept.
    const auto refused = Restore(7);
    EXPECT_EQ(refused.status, Outcome::Status::Refused);
    EXPECT_EQ(refused.reason, Outcome::Reason::Unwritable);
    EXPECT_EQ(RefusalLine(refused), "the history holds no change 7 of this file. Nothing was written.");
    EXPECT_EQ(files.files[kFile], "first\r\nsecond\r\n");
}

TEST_F(RestoreVersionTest, WithoutAHistoryThereIsNothingToRestoreFrom) {
    ChangeHistory none = ChangeHistory::Unavailable(files, "neither XDG_STATE_HOME nor HOME is set");
    auto context = Context();
    // The rest of the context stays as in the other tests, so the failure comes from the missing
    // history alone.
    context.history = &none;
    const auto failed = RestoreVersion({.number = 1}, {}, context);
    EXPECT_EQ(failed.status, Outcome::Status::Failed);
    EXPECT_EQ(failed.notes.said, std::vector<std::string>{"no folder for the history of changes: neither "
                                                          "XDG_STATE_HOME nor HOME is set"});
    EXPECT_EQ(files.files[kFile], "first\r\n");
}

// A file that is gone is made again: a restore is how a deleted file comes back.
TEST_F(RestoreVersionTest, AFileThatIsGoneIsMadeAgain) {
    Add("second");
    // The history lies under "own", apart from the file, so what it kept outlives the deletion.
    files.files.erase(kFile);
    ASSERT_EQ(Restore(1).status, Outcome::Status::Done);
    EXPECT_EQ(files.files[kFile], "first\r\n");
}

TEST_F(RestoreVersionTest, WithTheGameRunningNothingIsWrittenButAsAnswered) {
    Add("second");
    running = true;
    // No answer is given, so the verb returns its question and leaves the file as it was. The same
    // restore is then run with Not, which refuses, and with Now, which writes beside the running
    // game.
    const auto asked = Restore(1);
    EXPECT_EQ(asked.status, Outcome::Status::NeedsAnswer);
    EXPECT_EQ(files.files[kFile], "first\r\nsecond\r\n");
    EXPECT_EQ(Restore(1, {.besideTheGame = BesideTheGame::Not}).reason, Outcome::Reason::GameRuns);
    EXPECT_EQ(Restore(1, {.besideTheGame = BesideTheGame::Now}).status, Outcome::Status::Done);
    EXPECT_EQ(files.files[kFile], "first\r\n");
}

}  // namespace
}  // namespace sof2
