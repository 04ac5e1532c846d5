// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/conversation.h"
#include "operations/file_reports.h"
#include "support/memory_files.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

// The path serves both as the key into the files in memory and as the file named in the reports.
// kShown is built from it, so it has to stay defined first: globals in one file are initialised in
// the order they stand.
const std::filesystem::path kFile = std::filesystem::path("game") / "sof2mp.cfg";
const std::string kShown = DisplayPath(kFile);

// A new fixture is made for each test, so files, notes and the restart count start fresh there.
// Within one test they carry over from save to save, and the loops below reset what they compare.
class FileReportsTest : public ::testing::Test {
protected:
    test::MemoryFiles files;
    test::FakeElevation elevation;
    test::ScriptedDialogs dialogs;
    Notes notes;

    void SetUp() override { files.files[kFile] = "seta name \"Old\"\r\n"; }
    // Replaces the whole content with one line. The buffer holds it without a line end; the CRLF
    // seen in the file afterwards is added on the way out.
    bool Save() { return SaveAndReport(LineBuffer{"seta name \"New\""}, kFile, notes, {files, elevation}); }
};

TEST_F(FileReportsTest, AHeldFileIsNotReadAndTheUserIsToldToTryAgain) {
    // The scripted outcome stands in for the read, so it fails although SetUp put the file there.
    // The system's own words end up in brackets behind the advice.
    files.readEnds = ReadOutcome{false, {}, "Sharing violation.", true, {}};
    LineBuffer lines;
    EXPECT_FALSE(LoadAndReport(lines, kFile, notes, files));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(notes.said, std::vector<std::string>{"error: could not read the file\r\n\r\n" + kShown +
                                                   "\r\n\r\nAnother program has the file open. Try again in a "
                                                   "moment. (Sharing violation.)\r\n\r\nNothing was changed."});
}

// Each failure says what became of the file, and only what truly did.
TEST_F(FileReportsTest, AFailedSaveSaysWhereTheFileIs) {
    // Built ahead of the table because the expected text needs its two paths as well: the new
    // content lies in the .tmp file, the old in the .bak file.
    const auto stranded = [] {
        ReplaceOutcome out{ReplaceStatus::Stranded, "Access is denied.", PathKind::Ordinary, {}, {}, {}};
        out.newAt = std::filesystem::path("game") / "sof2mp.cfg.0badf00d.tmp";
        out.oldAt = std::filesystem::path("game") / "sof2mp.cfg.0badf00d.bak";
        return out;
    }();
    // Each said is just the part that differs; the loop puts the shared heading and the file's
    // path before it.
    const struct {
        const char* what;
        ReplaceOutcome outcome;
        std::string said;
    } cases[] = {
        {"held",
         {ReplaceStatus::Held, "Sharing violation.", {}, {}, {}, {}},
         "Another program has the file open. Try again in a moment. (Sharing violation.)\r\n\r\nThe file was left as "
         "it "
         "was."},
        {"stranded", stranded,
         "Access is denied.\r\n\r\nThe file could not be put back in its place. Its new content is in " +
             DisplayPath(stranded.newAt) + ". Its old content is in " + DisplayPath(stranded.oldAt) + "."},
        {"other",
         {ReplaceStatus::Failed, "The request is not supported.", {}, {}, {}, {}},
         "The request is not supported.\r\n\r\nThe file was left as it was."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, words left from the case before could be compared with this one's.
        notes.said.clear();
        files.replaceEnds = c.outcome;
        EXPECT_FALSE(Save());
        EXPECT_EQ(notes.said,
                  std::vector<std::string>{"error: could not write the file\r\n\r\n" + kShown + "\r\n\r\n" + c.said});
        // The scripted outcome takes the place of the replace, so the file in memory keeps its old
        // line, even in the stranded case.
        EXPECT_EQ(files.files.at(kFile), "seta name \"Old\"\r\n");
        EXPECT_EQ(elevation.restarts, 0);
    }
}

// A protected folder refuses a standard user's new file; an administrator
// may write it, so the user is offered the start as one.
TEST_F(FileReportsTest, AProtectedFolderOffersToStartAgainAsAdministrator) {
    // This folder is deliberately not the "game" folder kFile lies in, so the expected text is met
    // only if the report names the folder given in the outcome.
    const auto folder = std::filesystem::path("Program Files") / "SOF2";
    files.replaceEnds = ReplaceOutcome{ReplaceStatus::FolderRefused, "Access is denied.", {}, folder, {}, {}};
    // The question carries the whole report, refusal included, which is why nothing is left to say
    // in notes.said.
    const std::string asked = "error: could not write the file\r\n\r\n" + kShown +
                              "\r\n\r\nWindows lets only administrators change files in the folder " +
                              DisplayPath(folder) +
                              ". The file was left as it was.\r\n\r\nStart the program again as administrator?";
    // No has to come before yes: the restart count is not reset between rounds, so it is 0 after
    // the no and 1 after the yes.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // Clears the elevation question along with what was said.
        notes = {};
        dialogs.transcript.clear();
        dialogs.yesNoAnswers = {yes};
        EXPECT_FALSE(Save());
        EXPECT_TRUE(notes.said.empty());
        EXPECT_EQ(notes.elevation, asked);
        // The windows ask, and start it on a yes.
        Tell(notes, dialogs, elevation);
        EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"ask: " + asked});
        EXPECT_EQ(elevation.restarts, yes ? 1 : 0);
    }

    // Already an administrator, or on a system without the choice: the refusal alone.
    elevation.possible = false;
    notes = {};
    EXPECT_FALSE(Save());
    EXPECT_FALSE(notes.elevation);
    EXPECT_EQ(notes.said,
              std::vector<std::string>{"error: could not write the file\r\n\r\n" + kShown + "\r\n\r\nThe folder " +
                                       DisplayPath(folder) +
                                       " does not allow new files in it (Access is denied.).\r\n\r\nThe file was "
                                       "left as it was."});
    // Still the one restart from the yes in the loop; this save added none.
    EXPECT_EQ(elevation.restarts, 1);
    EXPECT_EQ(files.files.at(kFile), "seta name \"Old\"\r\n");
}

TEST_F(FileReportsTest, ASaveThatWorksSaysNothing) {
    EXPECT_TRUE(Save());
    EXPECT_TRUE(notes.said.empty());
    // The file was replaced, not added to: the old line is gone.
    EXPECT_EQ(files.files.at(kFile), "seta name \"New\"\r\n");
}

}  // namespace
}  // namespace sof2
