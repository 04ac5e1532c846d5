// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "binds/bind_message.h"
#include "support/config_file_test.h"
#include "support/game_running.h"
#include "support/generated_config.h"
#include "support/line_buffer_compare.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/unreadable_file.h"

namespace sof2 {
namespace {

using test::ReadBytes;
using test::ScriptedDialogs;
using test::TempFolder;
using test::WriteBytes;
using Transcript = std::vector<std::string>;

// These texts are compared whole with the recorded transcript. Each entry is the kind of dialog, a
// colon and the text shown, so a reworded prompt, or a message box used where a question belongs,
// fails the tests.
const std::string kKeyPrompt = "prompt: bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key [KP_*]";
const std::string kTeamPrompt = "prompt: Team only? (y/n) [n]";
const std::string kQuestion = "ask: This key is already bound to another function, unbind and continue?";
const std::string kAborted = "message: aborted bind";

// The answer is compared as it stands, without trimming or folding case: "y" gives say_team and
// "n" gives say. Other non-empty answers, such as "Y", "yes" or " y", still bind the key, but the
// line then holds the bare message with no chat command before it.
TEST(BindPass, ChatFormFollowsTheExactAnswer) {
    struct Case {
        std::string answer;
        std::string line;
        std::string confirmation;
    };
    const Case cases[] = {
        {"y", "bind F5 \"say_team gg\"", "message: team message: 'gg' was bound to F5"},
        {"n", "bind F5 \"say gg\"", "message: global message: 'gg' was bound to F5"},
        {"Y", "bind F5 \"gg\"", "message: gg' was bound to F5"},
        {"N", "bind F5 \"gg\"", "message: gg' was bound to F5"},
        {"yes", "bind F5 \"gg\"", "message: gg' was bound to F5"},
        {" y", "bind F5 \"gg\"", "message: gg' was bound to F5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ScriptedDialogs dialogs;
        // The one line given does not bind F5, so the new line goes at the end and no question is
        // asked; the transcript holds the confirmation alone.
        EXPECT_EQ(BindPass({"seta x 1"}, {"F5", c.answer, "gg"}, dialogs), (LineBuffer{"seta x 1", c.line}));
        EXPECT_EQ(dialogs.transcript, Transcript{c.confirmation});
    }
}

// A line counts as holding the key when "bind", one space and the key stand anywhere in it,
// whatever their case. That is a plain text match, so key F1 is found in "bind F10", and key F5 in
// "unbind f5" or inside a quoted message. Each match is asked about in turn and the whole line
// replaced where it stands; the new line is added at the end only when nothing matched.
TEST(BindPass, AsksForEveryLineHoldingTheKeyAndReplacesInPlace) {
    struct Case {
        const char* what;
        LineBuffer lines;
        std::string key;
        std::deque<bool> answers;
        // Empty when the player said No: the pass then yields no buffer at all, which is different
        // from a buffer without lines.
        std::optional<LineBuffer> expected;
        Transcript transcript;
    };
    // The confirmation and the written line take the key as it was typed, here f5, not as the
    // replaced line spelled it.
    const std::string confirmF5 = "message: global message: 'gg' was bound to f5";
    // The accented case is in code page bytes: C9 and E9 are the two cases of one letter and match
    // each other, while the confirmation shows them as Unicode text. The lines with two spaces or
    // a tab show that the match wants exactly one space after "bind".
    const Case cases[] = {
        {"key in other case, replaced in the middle",
         {"a", "bind F5 \"say hi\"", "", "b"},
         "f5",
         {true},
         LineBuffer{"a", "bind f5 \"say gg\"", "", "b"},
         {kQuestion, confirmF5}},
        {"F1 matches a bind of F10",
         {"bind F10 \"say x\""},
         "F1",
         {true},
         LineBuffer{"bind F1 \"say gg\""},
         {kQuestion, "message: global message: 'gg' was bound to F1"}},
        {"two binds, Yes twice",
         {"bind F5 \"say a\"", "x", "BIND f5 \"say b\""},
         "f5",
         {true, true},
         LineBuffer{"bind f5 \"say gg\"", "x", "bind f5 \"say gg\""},
         {kQuestion, confirmF5, kQuestion, confirmF5}},
        {"No at once", {"bind F5 \"say a\""}, "F5", {false}, std::nullopt, {kQuestion, kAborted}},
        {"unbind and a message quoting the bind count too",
         {"unbind f5", "bind x \"say bind F5 now\""},
         "F5",
         {true, true},
         LineBuffer{"bind F5 \"say gg\"", "bind F5 \"say gg\""},
         {kQuestion, "message: global message: 'gg' was bound to F5", kQuestion,
          "message: global message: 'gg' was bound to F5"}},
        {"two spaces, a tab or no bind do not match",
         {"bind  F5 \"say a\"", "bind\tF5 x", "F5", ""},
         "F5",
         {},
         LineBuffer{"bind  F5 \"say a\"", "bind\tF5 x", "F5", "", "bind F5 \"say gg\""},
         {"message: global message: 'gg' was bound to F5"}},
        {"accented letters compare without case",
         {"bind \xC9t\xE9 \"say a\""},
         "\xE9T\xC9",
         {true},
         LineBuffer{"bind \xE9T\xC9 \"say gg\""},
         {kQuestion, "message: global message: 'gg' was bound to \u00E9T\u00C9"}},
        {"a match after other spaces and inside a word; a line ending in bind",
         {"bind x \"say go\"; xBiNd F5 y", "bind", "bind ", " bind"},
         "f5",
         {true},
         LineBuffer{"bind f5 \"say gg\"", "bind", "bind ", " bind"},
         {kQuestion, confirmF5}},
        {"a key holding a space",
         {"bind KP 5 x", "bind KP  5 x"},
         "kp 5",
         {true},
         LineBuffer{"bind kp 5 \"say gg\"", "bind KP  5 x"},
         {kQuestion, "message: global message: 'gg' was bound to kp 5"}},
        {"no lines",
         {},
         "KP_*",
         {},
         LineBuffer{"bind KP_* \"say gg\""},
         {"message: global message: 'gg' was bound to KP_*"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        dialogs.yesNoAnswers = c.answers;
        // The answer is "n" in each case, so a placed line has the say form and the cases differ
        // just in how the key is matched.
        EXPECT_EQ(BindPass(c.lines, {c.key, "n", "gg"}, dialogs), c.expected);
        EXPECT_EQ(dialogs.transcript, c.transcript);
        // An answer left over would mean that fewer questions were asked than lines were expected
        // to match.
        EXPECT_TRUE(dialogs.yesNoAnswers.empty());
    }
}

using BindMessageTest = test::ConfigFileTest;

// An empty answer ends the operation at that prompt. The file already binds F5, yet the unbind
// question is missing from both transcripts: the abort comes before the lines are searched.
TEST_F(BindMessageTest, EmptyAnswerAtEitherPromptAborts) {
    const std::string before = "bind F5 \"say hi\"\r\n";
    WriteBytes(cfg, before);
    dialogs.promptAnswers = {""};
    BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kAborted}));

    // The fixture's dialogs are shared by both calls, so the first transcript has to go before the
    // second is compared.
    dialogs.transcript.clear();
    dialogs.promptAnswers = {"F5", ""};
    BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kTeamPrompt, kAborted}));
    EXPECT_EQ(ReadBytes(cfg), before);
}

// The order is fixed: both prompts, then the question about the running game, then the one about
// the bound key. The first Yes does not answer the second question, so a full run takes two
// answers.
TEST_F(BindMessageTest, WithTheGameRunningAsksOnceThePromptsAreAnswered) {
    const std::string running = test::kRunningGameQuestion;
    // A bare LF and a last line without an end show whether the file was rewritten: a save turns
    // both into CRLF, while a No leaves these very bytes.
    const std::string before = "bind F5 \"say hi\"\nseta x 1";
    const std::string bound = "message: global message: 'gg' was bound to F5";
    struct Case {
        const char* what;
        std::deque<bool> answers;
        std::string after;
        Transcript transcript;
    };
    const Case cases[] = {
        {"No ends it before the file is read", {false}, before, {kKeyPrompt, kTeamPrompt, running}},
        {"Yes goes on to bind",
         {true, true},
         "bind F5 \"say gg\"\r\nseta x 1\r\n",
         {kKeyPrompt, kTeamPrompt, running, kQuestion, bound}},
        {"Yes, then No to the unbinding",
         {true, false},
         before,
         {kKeyPrompt, kTeamPrompt, running, kQuestion, kAborted}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case that goes through changes the file, so each round starts by putting the old
        // bytes back.
        WriteBytes(cfg, before);
        dialogs.transcript.clear();
        dialogs.yesNoAnswers = c.answers;
        dialogs.promptAnswers = {"F5", "n"};
        BindMessage(cfg, "gg", dialogs, test::GameRunning, SystemFileAccess());
        EXPECT_EQ(ReadBytes(cfg), c.after);
        EXPECT_EQ(dialogs.transcript, c.transcript);
        EXPECT_TRUE(dialogs.yesNoAnswers.empty());
        EXPECT_TRUE(dialogs.promptAnswers.empty());
    }
}

// The game started while the prompts were open: the question still comes
// before anything is written.
TEST_F(BindMessageTest, AGameStartedBetweenThePromptsIsNoticed) {
    // F6 is not bound in this file, so the one answer given can be used up by the running game
    // question alone.
    const std::string before = "bind F5 \"say hi\"\nseta x 1";
    WriteBytes(cfg, before);
    dialogs.promptAnswers = {"F6", "n"};
    dialogs.yesNoAnswers = {false};
    // Running from the moment the second prompt was opened.
    const auto running = [&] { return dialogs.transcript.size() >= 2; };
    // The transcript has one entry at the first prompt and two at the second. A check made before
    // the prompts would therefore get false, and the question would be missing.
    BindMessage(cfg, "gg", dialogs, running, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kTeamPrompt, test::kRunningGameQuestion}));
    EXPECT_EQ(ReadBytes(cfg), before);
}

TEST_F(BindMessageTest, DefaultsAppendAGlobalBindByteExact) {
    WriteBytes(cfg, "seta name \"\x01^7A\"\r\n\r\nbind F5 \"say hi\"");
    dialogs.promptAnswers = {"KP_*", "n"};
    BindMessage(cfg, "g\x1Fg\xE9", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "seta name \"\x01^7A\"\r\n\r\nbind F5 \"say hi\"\r\nbind KP_* \"say g\x1Fg\xE9\"\r\n");
    EXPECT_EQ(dialogs.transcript,
              (Transcript{kKeyPrompt, kTeamPrompt, "message: global message: 'g\x1Fg\u00E9' was bound to KP_*"}));
}

// The typed f5 finds the F5 line, and the new line takes its place between a and b instead of
// going to the end.
TEST_F(BindMessageTest, ReplacesAnExistingBindAfterYes) {
    WriteBytes(cfg, "a\r\nbind F5 \"say hi\"\r\nb\r\n");
    dialogs.promptAnswers = {"f5", "y"};
    dialogs.yesNoAnswers = {true};
    BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "a\r\nbind f5 \"say_team gg\"\r\nb\r\n");
    EXPECT_EQ(dialogs.transcript,
              (Transcript{kKeyPrompt, kTeamPrompt, kQuestion, "message: team message: 'gg' was bound to f5"}));
}

// The first Yes changes the lines in memory only, although its confirmation is shown at once. The
// file is written after the whole pass, so a later No drops the earlier replacement too.
TEST_F(BindMessageTest, NoAfterAYesLeavesTheFileAsItWas) {
    const std::string before = "bind F5 \"say a\"\r\nbind F5 \"say b\"\r\n";
    WriteBytes(cfg, before);
    dialogs.promptAnswers = {"F5", "n"};
    dialogs.yesNoAnswers = {true, false};
    BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), before);
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kTeamPrompt, kQuestion,
                                              "message: global message: 'gg' was bound to F5", kQuestion, kAborted}));
}

// A long file is written from its bytes as read around the bind placed.
TEST_F(BindMessageTest, LongFileChangesOnlyTheBindLine) {
    // The generated text stands before the bind and, in the first case, after it as well, so a
    // byte lost or moved on either side shows up in the comparison.
    const std::string config = test::GeneratedConfig(400);
    struct Case {
        const char* what;
        std::string before;
        std::deque<bool> answers;
        std::string after;
    };
    const Case cases[] = {
        {"replaced between other lines",
         config + "bind kp_5 \"say a\"\r\n" + config,
         {true},
         config + "bind KP_5 \"say gg\"\r\n" + config},
        {"appended after a last line without an end",
         config + "bind x y",
         {},
         config + "bind x y\r\nbind KP_5 \"say gg\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(cfg, c.before);
        dialogs.promptAnswers = {"KP_5", "n"};
        dialogs.yesNoAnswers = c.answers;
        BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
        EXPECT_EQ(ReadBytes(cfg), c.after);
    }
}

// An empty message is allowed, unlike an empty answer at a prompt, and gives "say " with nothing
// after it. The missing file is created without a question.
TEST_F(BindMessageTest, MissingFileGetsTheOneLine) {
    dialogs.promptAnswers = {"F5", "n"};
    BindMessage(cfg, "", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "bind F5 \"say \"\r\n");
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kTeamPrompt, "message: global message: '' was bound to F5"}));
}

// The confirmation comes from the pass over the lines and the write follows it, so a refused write
// is reported as a further message after a bind that was already announced.
TEST_F(BindMessageTest, ReadOnlyFileIsReportedAfterTheConfirmation) {
    WriteBytes(cfg, "x\r\n");
    std::filesystem::permissions(cfg, std::filesystem::perms::owner_read);
    dialogs.promptAnswers = {"F5", "n"};
    BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "x\r\n");
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kTeamPrompt, "message: global message: 'gg' was bound to F5",
                                              "message: error: uncheck read-only\r\n\r\n" + cfg.string()}));
}

TEST_F(BindMessageTest, UnreadableFileIsReportedAndNothingWritten) {
    const test::UnreadableFile unreadable(cfg);
    dialogs.promptAnswers = {"F5", "n"};
    BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_TRUE(unreadable.Untouched());
    // This must hold before entry 2 is looked at. Three entries also mean that no confirmation
    // came between the prompts and the read error.
    ASSERT_EQ(dialogs.transcript.size(), 3u);
    EXPECT_TRUE(dialogs.transcript[2].starts_with("message: error: could not read the file\r\n\r\n" + cfg.string()));
}

// The file does not exist beforehand, so its whole content is the new line. The typed letter must
// arrive there as the single byte E9, not as its two UTF-8 bytes C3 A9.
TEST_F(BindMessageTest, KeyTypedOutsideAsciiIsWrittenInTheCodePage) {
    dialogs.promptAnswers = {"\u00E9", "n"};
    BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "bind \xE9 \"say gg\"\r\n");
}

}  // namespace
}  // namespace sof2
