// SPDX-License-Identifier: MIT
// The history of changes as the edit step keeps it, on files in memory: each
// version kept once, the game's changes told from ours without a copy read
// back, and a history that cannot keep a version asked about, refused or
// gone on without, as the caller says; never a change of ours listed as the
// game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "operations/change_history.h"
#include "operations/conversation.h"
#include "operations/edit_step.h"
#include "support/memory_files.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

namespace fs = std::filesystem;

const fs::path kFile = fs::path("game") / "sof2mp.cfg";
const fs::path kOwn = "own";

class ChangeHistoryTest : public ::testing::Test {
protected:
    // Adds a line to the file through the edit step, as every writer does,
    // with the answer given where the history cannot keep the file.
    EditResult Edit(const std::string& line, std::optional<bool> withoutHistory) {
        return EditFile(kFile,
                        [&](LineBuffer lines) {
                            lines.push_back(line);
                            return std::optional(Change{std::move(lines), "added " + line, std::nullopt});
                        },
                        {files, elevation}, {.history = &history, .withoutHistory = withoutHistory});
    }
    EditStatus Add(const std::string& line, std::optional<bool> withoutHistory = std::nullopt) {
        return Edit(line, withoutHistory).status;
    }
    // As the windows add it: asked, and run again with the answer.
    Outcome AddAsked(const std::string& line) {
        return Converse([&](const Answers& answers) { return OutcomeOf(Edit(line, answers.withoutHistory)); }, dialogs,
                        elevation);
    }
    std::vector<std::string> Words() {
        std::vector<std::string> words;
        for (const auto& entry : history.Entries(kFile)) words.push_back(entry.words);
        return words;
    }
    // The names of the files the history keeps, in order.
    std::vector<std::string> Kept() {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : files.files)
            if (path.parent_path().parent_path() == kOwn / "history") names.push_back(path.filename().string());
        return names;
    }

    test::MemoryFiles files;
    test::FakeElevation elevation;
    test::ScriptedDialogs dialogs;
    std::int64_t clock = 1'800'000'000;
    ChangeHistory history{files, kOwn, [this] { return clock++; }};
};

TEST_F(ChangeHistoryTest, EachVersionIsKeptOnceAndNoCopyIsReadBack) {
    files.files[kFile] = "a\r\n";
    ASSERT_EQ(Add("b"), EditStatus::Written);
    // The file as it was, and as the change left it: the next change's version.
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1.cfg", "2.cfg", "changes"}));

    // A change on the file as we left it writes the file, what it wrote and
    // the list: the version before it is there already, and the only reads
    // are the file and the list.
    files.reads = 0;
    files.replaces = 0;
    ASSERT_EQ(Add("c"), EditStatus::Written);
    EXPECT_EQ(files.replaces, 3);
    EXPECT_EQ(files.reads, 2);
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1.cfg", "2.cfg", "3.cfg", "changes"}));
    EXPECT_EQ(history.VersionBefore(kFile, 1), "a\r\n");
    EXPECT_EQ(history.VersionBefore(kFile, 2), "a\r\nb\r\n");
    EXPECT_EQ(history.VersionBefore(kFile, 3), std::nullopt) << "not a change yet";
    EXPECT_EQ(Words(), (std::vector<std::string>{"added c", "added b"}));
    // Every folder made is the user's alone, and so is every file kept.
    EXPECT_TRUE(files.privateFolders.contains(kOwn));
    EXPECT_TRUE(files.privateFolders.contains(kOwn / "history"));
    for (const auto& [path, bytes] : files.files) EXPECT_EQ(files.ownerOnly.contains(path), path != kFile) << path;
}

TEST_F(ChangeHistoryTest, WhatTheGameWroteMeanwhileIsAChangeOfItsOwn) {
    files.files[kFile] = "a\r\n";
    ASSERT_EQ(Add("b"), EditStatus::Written);
    // The game writes as many bytes, and then its own bytes once more.
    files.files[kFile] = "x\r\nb\r\n";
    ASSERT_EQ(Add("c"), EditStatus::Written);
    const std::string afterOurs = files.files[kFile];
    files.files[kFile] = afterOurs;
    ASSERT_EQ(Add("d"), EditStatus::Written);

    EXPECT_EQ(Words(), (std::vector<std::string>{"added d", "added c", kChangedByTheGame, "added b"}));
    EXPECT_EQ(history.VersionBefore(kFile, 2), "a\r\nb\r\n") << "what we wrote, before the game's change";
    EXPECT_EQ(history.VersionBefore(kFile, 3), "x\r\nb\r\n");
    EXPECT_EQ(history.VersionBefore(kFile, 4), "x\r\nb\r\nc\r\n");
}

TEST_F(ChangeHistoryTest, NeverMoreThanThirtyVersions) {
    files.files[kFile] = "";
    for (int i = 0; i < 35; ++i) ASSERT_EQ(Add(std::to_string(i)), EditStatus::Written);
    const auto entries = history.Entries(kFile);
    ASSERT_EQ(entries.size(), kHistoryLength);
    EXPECT_EQ(entries.front().number, 35u);
    EXPECT_EQ(entries.back().number, 6u);
    EXPECT_FALSE(history.VersionBefore(kFile, 5));
    // The thirty, and the file as the last change left it.
    EXPECT_EQ(Kept().size(), kHistoryLength + 2);
}

// Whoever asks: the windows ask, a script is refused unless it said to go
// on; a write made without a version is noted, so that the next kept change
// does not list it as the game's.
TEST_F(ChangeHistoryTest, AVersionThatCannotBeKeptIsAskedAboutOrRefused) {
    const std::string refused = "The history of changes cannot keep";
    struct Case {
        const char* what;
        bool windows;                        // asked, and run again with the answer
        std::optional<bool> withoutHistory;  // a script's answer
        std::deque<bool> answers;
        bool written;
    };
    const Case cases[] = {
        {"the player says no", true, {}, {false}, false},
        {"the player says yes", true, {}, {true}, true},
        {"a script that did not say", false, false, {}, false},
        {"a script that said to go on", false, true, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files.files.clear();
        files.files[kFile] = "a\r\n";
        dialogs.transcript.clear();
        dialogs.yesNoAnswers = c.answers;
        files.fullAt = [](const fs::path& path) { return path.extension() == ".cfg" && path != kFile; };
        // What the player or the script is told: the question, or why nothing was written.
        std::string said;
        if (c.windows) {
            const auto outcome = AddAsked("b");
            EXPECT_EQ(outcome.status, c.written ? Outcome::Status::Done : Outcome::Status::Refused);
            EXPECT_EQ(RefusalBox(outcome), "") << "the player said no, and knows";
            ASSERT_EQ(dialogs.transcript.size(), 1u);
            said = dialogs.transcript[0];
            EXPECT_TRUE(said.starts_with("ask: ")) << said;
            EXPECT_TRUE(said.ends_with("Change it anyway?")) << said;
        } else {
            const auto edit = Edit("b", c.withoutHistory);
            EXPECT_EQ(edit.status, c.written ? EditStatus::Written : EditStatus::NotKept);
            EXPECT_TRUE(edit.notes.said.empty());
            said = edit.notKept;
            EXPECT_TRUE(c.written ? said.empty() : said.ends_with("Nothing was written.")) << said;
        }
        if (!said.empty()) {
            EXPECT_NE(said.find(refused), std::string::npos) << said;
            EXPECT_NE(said.find("No space left on device"), std::string::npos) << said;
        }
        EXPECT_EQ(files.files[kFile], c.written ? "a\r\nb\r\n" : "a\r\n");
        EXPECT_TRUE(Words().empty());

        // The disk has room again: the next change is listed, and ours
        // before it is not taken for the game's.
        files.fullAt = nullptr;
        const auto next = Edit("c", std::nullopt);
        ASSERT_EQ(next.status, EditStatus::Written);
        EXPECT_EQ(Words(), std::vector<std::string>{"added c"});
        EXPECT_TRUE(next.notes.said.empty());
    }
}

TEST_F(ChangeHistoryTest, AChangeTheListCannotTakeIsSaidToBeMadeWithoutAWayBack) {
    files.files[kFile] = "a\r\n";
    files.fullAt = [](const fs::path& path) { return path.filename() == "changes"; };
    const auto edit = Edit("b", std::nullopt);
    EXPECT_EQ(edit.status, EditStatus::Written);
    EXPECT_EQ(files.files[kFile], "a\r\nb\r\n");
    ASSERT_EQ(edit.notes.said.size(), 1u);
    EXPECT_TRUE(edit.notes.said[0].starts_with(
        "The change was made, but the history of changes could not list it, so it cannot be undone from there:"))
        << edit.notes.said[0];
    EXPECT_TRUE(Words().empty());
}

TEST_F(ChangeHistoryTest, WithoutAFolderOfItsOwnNothingIsKeptAndTheEditSaysWhy) {
    ChangeHistory none = ChangeHistory::Unavailable(files, "neither XDG_STATE_HOME nor HOME is set");
    files.files[kFile] = "a\r\n";
    const auto edit = EditFile(kFile,
                               [](LineBuffer lines) {
                                   return std::optional(Change{std::move(lines), "x", std::nullopt});
                               },
                               {files, elevation}, {.history = &none, .withoutHistory = false});
    EXPECT_EQ(edit.status, EditStatus::NotKept);
    EXPECT_NE(edit.notKept.find("neither XDG_STATE_HOME nor HOME is set"), std::string::npos) << edit.notKept;
    EXPECT_TRUE(none.Entries(kFile).empty());
    EXPECT_EQ(files.files.size(), 1u);
}

// A file that is gone keeps its history: a restore is what makes it again.
TEST_F(ChangeHistoryTest, AFileThatIsGoneKeepsItsHistory) {
    files.files[kFile] = "a\r\n";
    ASSERT_EQ(Add("b"), EditStatus::Written);
    files.files.erase(kFile);
    EXPECT_EQ(Words(), std::vector<std::string>{"added b"});
    EXPECT_EQ(history.VersionBefore(kFile, 1), "a\r\n");
}

}  // namespace
}  // namespace sof2
