// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>

#include "name/set_name.h"
#include "names/take_now.h"
#include "support/config_file_test.h"
#include "support/game_running.h"
#include "support/generated_config.h"
#include "support/line_buffer_compare.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/unreadable_file.h"
#include "support/windows_verbs.h"

namespace sof2 {
namespace {

using test::ReadBytes;
using test::ScriptedDialogs;
using test::TempFolder;
using test::WriteBytes;

// Fixes which lines count as setting the name. A line is replaced whole when it holds the search
// text, in that exact case and spacing and with a space after "name", outside quotes. If no line
// does, the name line is added at the end.
TEST(SetNamePass, ReplacesWholeLinesThatSetTheName) {
    struct Case {
        const char* what;
        LineBuffer lines;
        std::string name;
        LineBuffer expected;
        // Replaced by default, so just the cases that add the line or start a new file have to say
        // so.
        NameLinePlace place = NameLinePlace::Replaced;
    };
    const std::string foo = "seta name \"Foo\"";
    // In the quote cases, a match counts when an even number of quotes stands before it: in "a"
    // "b" seta name Z there are four, so it is outside. A first match inside quotes does not
    // settle the line; the search goes on to a later one, as in bind F1 "seta name A"; seta name
    // B.
    const Case cases[] = {
        {"only the name line changes, empty lines kept",
         {"seta snaps \"20\"", "", "seta name \"Old\"", "", "bind F5 \"say gg\""},
         "Foo",
         {"seta snaps \"20\"", "", foo, "", "bind F5 \"say gg\""}},
        {"every match gets the same line", {"seta name \"A\"", "x", "seta name \"B\""}, "Foo", {foo, "x", foo}},
        {"text around the search text goes with the line",
         {"  seta name \"A\" // mine", "xseta name y"},
         "Foo",
         {foo, foo}},
        {"near misses stay, and the name line is added",
         {"Seta name \"A\"", "SETA NAME \"A\"", "seta  name \"A\"", "seta name", "seta names \"A\""},
         "Foo",
         {"Seta name \"A\"", "SETA NAME \"A\"", "seta  name \"A\"", "seta name", "seta names \"A\"", foo},
         NameLinePlace::Added},
        {"no match: the name line goes at the end", {"a", ""}, "Foo", {"a", "", foo}, NameLinePlace::Added},
        {"no lines: the name line alone", {}, "Foo", {foo}, NameLinePlace::NewFile},
        {"empty name", {"seta name \"A\""}, "", {"seta name \"\""}},
        {"control characters and high bytes as they are",
         {"seta name \"A\""},
         "\x01^7\x1F\xE9",
         {"seta name \"\x01^7\x1F\xE9\""}},
        {"only inside a quoted command: kept",
         {"bind F1 \"seta name Bob\"", "alias n \"seta name A; seta name B\""},
         "Foo",
         {"bind F1 \"seta name Bob\"", "alias n \"seta name A; seta name B\"", foo},
         NameLinePlace::Added},
        {"one match outside quotes is enough",
         {"bind F1 \"say hi\"; seta name \"X\"", "seta name \"X\" \"seta name Y\"", "\"a\" \"b\" seta name Z"},
         "Foo",
         {foo, foo, foo}},
        {"a match inside quotes, then one outside",
         {"bind F1 \"seta name A\"; seta name B", "alias a \"x\"; bind F2 \"seta name A\"; seta name B"},
         "Foo",
         {foo, foo}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = SetNamePass(c.lines, c.name);
        EXPECT_EQ(outcome.lines, c.expected);
        // Checked apart from the lines, because the place decides what the player is told and a
        // wrong one would not show in the file.
        EXPECT_EQ(outcome.place, c.place);
    }
}

using SetMpNameTest = test::ConfigFileTest;

TEST_F(SetMpNameTest, WritesTheFileByteExactAndConfirms) {
    // Three kinds of line end in one file: CR LF, a lone CR, and none after the last line. Each
    // comes back as CR LF, and the empty line stays.
    WriteBytes(cfg, "seta cl_run \"1\"\r\n\r\nseta name \"Old\"\rbind F5 \"say gg\"");
    // The name box's text is UTF-8; the file gets the game's bytes.
    test::SetMpName(cfg, "^1F\x01o\x1Fo\u00E9", dialogs, test::GameNotRunning, SystemFileAccess());
    // The é typed as two UTF-8 bytes is the single byte E9 in the file, while the control
    // characters pass through unchanged.
    EXPECT_EQ(ReadBytes(cfg), "seta cl_run \"1\"\r\n\r\nseta name \"^1F\x01o\x1Fo\xE9\"\r\nbind F5 \"say gg\"\r\n");
    // The message repeats the name as typed, in UTF-8, and not the bytes written.
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: multiplayer name set to ^1F\x01o\x1Fo\u00E9"});
}

// `seta name "` and the closing quote make 12 bytes; the game runs 1,023
// bytes of a line as one command and the rest as further commands.
TEST_F(SetMpNameTest, ANameWhoseLineTheGameWouldCutIsRefused) {
    const std::string before = "seta name \"Old\"\r\n";
    WriteBytes(cfg, before);
    // 1,011 letters and one more make 1,012; with the 12 other bytes the line is 1,024 long, one
    // over the limit.
    test::SetMpName(cfg, std::string(1023 - 12, 'n') + "n", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), before);
    EXPECT_EQ(dialogs.transcript,
              std::vector<std::string>{
                  "message: error: the name was not set\r\n\r\nThe name makes its line in sof2mp.cfg 1024 bytes "
                  "long, and the game runs at most 1023 bytes of a line as one command: the rest would run as console "
                  "commands.\r\n\r\nNothing was written."});
    // The fixture's dialogs go on recording, so the refusal is cleared before the second attempt.
    dialogs.transcript.clear();
    // 1,011 letters make a line of exactly 1,023 bytes, which is still allowed. The CR LF after it
    // is not part of that count.
    test::SetMpName(cfg, std::string(1023 - 12, 'n'), dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "seta name \"" + std::string(1023 - 12, 'n') + "\"\r\n");
}

TEST(SetMpName, WithTheGameRunningAsksBeforeAnyWrite) {
    const std::string running = test::kRunningGameQuestion;
    const std::string before = "seta name \"Old\"\nbind F5 \"say gg\"";
    struct Case {
        const char* what;
        bool fileThere;
        bool answer;
        // Empty means that no file may exist afterwards, which is different from a file with
        // nothing in it.
        std::optional<std::string> after;
        std::vector<std::string> transcript;
    };
    const Case cases[] = {
        {"No leaves the file byte for byte", true, false, before, {running}},
        {"No creates no file", false, false, std::nullopt, {running}},
        {"Yes writes as ever",
         true,
         true,
         "seta name \"New\"\r\nbind F5 \"say gg\"\r\n",
         {running, "message: multiplayer name set to New\r\n\r\n" + HowToTakeNow({})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so the file written by one cannot stand in for the missing
        // file of another.
        const TempFolder folder;
        const auto cfg = folder / "sof2mp.cfg";
        if (c.fileThere) WriteBytes(cfg, before);
        ScriptedDialogs dialogs;
        // One answer for one question: the expected transcripts hold the question once, before
        // anything else is said.
        dialogs.yesNoAnswers = {c.answer};
        test::SetMpName(cfg, "New", dialogs, test::GameRunning, SystemFileAccess());
        // Looks for the file before reading it, so that "No creates no file" can be told from a
        // file left empty.
        EXPECT_EQ(std::filesystem::exists(cfg) ? std::optional(ReadBytes(cfg)) : std::nullopt, c.after);
        EXPECT_EQ(dialogs.transcript, c.transcript);
    }
}

// A long file is written from its bytes as read around the lines set: every
// other byte must come back, only line ends made CR LF.
TEST_F(SetMpNameTest, LongFileChangesOnlyTheNameLine) {
    const std::string config = test::GeneratedConfig(400);
    std::string withLf = config;
    // The same config with bare LF ends. Writing it has to give config back exactly, so it serves
    // as input and config as the expected text.
    std::erase(withLf, '\r');
    const std::string set = "seta name \"New\"\r\n";
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    // The generated text is expected back unchanged, so it must not hold a line that sets the
    // name. In the last case "bind x y" has no line end and must get one before the name line, or
    // the two would run together.
    const Case cases[] = {
        {"the name line between CR LF lines", config + "seta name \"Old\"\r\n" + config, config + set + config},
        {"the name line first and last", "seta name A\r\n" + config + "seta name B", set + config + set},
        {"LF ends become CR LF", withLf + "seta name \"Old\"\n" + withLf, config + set + config},
        {"no name line, no end on the last", config + "bind x y", config + "bind x y\r\n" + set},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes the whole file anew, so nothing is left from the one before.
        WriteBytes(cfg, c.before);
        test::SetMpName(cfg, "New", dialogs, test::GameNotRunning, SystemFileAccess());
        EXPECT_EQ(ReadBytes(cfg), c.after);
    }
}

// The game has not made its file yet: the name said set is in it.
TEST_F(SetMpNameTest, AMissingFileIsMadeHoldingTheNameLine) {
    // Empty name and missing file at once: the file is made, and the line still has its pair of
    // quotes with nothing between them.
    test::SetMpName(cfg, "", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "seta name \"\"\r\n");
    // Nothing stands after "set to" because the name is empty; the note about the file follows the
    // usual confirmation.
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: multiplayer name set to \r\n\r\nThe file was "
                                                           "empty or missing: it now holds the name line."});
}

TEST_F(SetMpNameTest, ReadOnlyFileIsReportedWithoutConfirmation) {
    WriteBytes(cfg, "seta name \"Old\"\r\n");
    // Takes away the owner's right to write but leaves reading, so the file can be read and the
    // failure comes at the write.
    std::filesystem::permissions(cfg, std::filesystem::perms::owner_read);
    test::SetMpName(cfg, "New", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "seta name \"Old\"\r\n");
    // The error is the whole transcript, so the player is not also told that the name was set.
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: error: uncheck read-only\r\n\r\n" + cfg.string()});
}

TEST_F(SetMpNameTest, UnreadableFileIsReportedAndNothingWritten) {
    // Put in place before the call, so the very first read of the file fails.
    const test::UnreadableFile unreadable(cfg);
    test::SetMpName(cfg, "New", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_TRUE(unreadable.Untouched());
    // Stops the test if there is no message, since the next line reads the first one.
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    // Compares the start alone: the text after the path is left open here.
    EXPECT_TRUE(dialogs.transcript[0].starts_with("message: error: could not read the file\r\n\r\n" + cfg.string()));
}

}  // namespace
}  // namespace sof2
