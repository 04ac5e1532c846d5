// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "binds/bind_line.h"
#include "binds/bind_message.h"
#include "binds/message_rules.h"
#include "support/config_file_test.h"
#include "support/game_console.h"
#include "support/game_running.h"
#include "support/generated_config.h"
#include "support/line_buffer_compare.h"
#include "support/memory_files.h"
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
using Transcript = std::vector<std::string>;

// Tests binding a chat message to a key, from the small parsers up to the whole exchange with the
// player. The first tests call ChatFromAnswer, BindsKey, WhyNotAKey and BindPass on plain values.
// The fixture tests queue answers in dialogs, run test::BindMessage on cfg and compare the file's
// bytes or the transcript, where each prompt, question and message is one entry. The last two
// tests keep the file in memory, and the final one skips the dialogs and lets a model of the
// game's console run what was written.
const std::string kKeyPrompt = "prompt: bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key [KP_*]";
// The brackets at the end of a prompt entry hold its default answer: n here, KP_* for the key.
const std::string kTeamPrompt = "prompt: Team only? (y/n) [n]";
const std::string kQuestion = "ask: This key is already bound to another function, unbind and continue?";
const std::string kAborted = "message: aborted bind";

// Letter case and blanks or tabs around the answer do not count, but what is left must be exactly
// y, yes, n or no. Thus " YeS\t" is Team, while "yess" and "y n" give nullopt rather than a guess.
TEST(ChatFromAnswer, TakesWhatAPlayerMeans) {
    const std::pair<const char*, std::optional<Chat>> cases[] = {
        {"y", Chat::Team},      {"Y", Chat::Team},      {"yes", Chat::Team},   {" YeS\t", Chat::Team},
        {"n", Chat::Global},    {"N", Chat::Global},    {" n ", Chat::Global}, {"No", Chat::Global},
        {"x", std::nullopt},    {"yess", std::nullopt}, {"y n", std::nullopt}, {" ", std::nullopt},
        {"team", std::nullopt},
    };
    for (const auto& [answer, chat] : cases) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(ChatFromAnswer(answer), chat);
    }
}

// The first word must be bind in any letter case, and the word after it must be the whole key,
// quoted or bare. A blank, a semicolon or a quote ends a bare key, so F1;echo binds f1 but F10
// does not. A quote left open still counts, and a key named later in a message does not.
TEST(BindsKey, OnlyABindOfThatVeryKey) {
    const struct {
        const char* line;
        const char* key;
        bool binds;
    } cases[] = {
        {"bind F1 \"say x\"", "f1", true},
        {"BIND f1 \"say x\"", "f1", true},
        {"bind \"F1\" \"say x\"", "f1", true},  // as a later engine writes it
        {"  bind\tF1  x", "f1", true},
        {"bind F1;echo", "f1", true},
        {"bind F1\"say x\"", "f1", true},
        {"bind F10 \"say x\"", "f1", false},
        {"bind F11 x", "f1", false},
        {"bind F9 \"say use bind f1 now\"", "f1", false},
        {"unbind F1", "f1", false},
        {"bindx F1 x", "f1", false},
        {"echo bind F1", "f1", false},
        {"bind", "f1", false},
        {"bind \"F1", "f1", true},
        {"bind \xC9t\xE9 x", "\xE9t\xE9", true},
        {"bind ; x", ";", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(BindsKey(c.line, c.key), c.binds);
    }
}

// A key goes into the line as one bare word, so a blank, a double quote or a semicolon in it is
// refused, alone or beside a good name. KP_* has none of these and is refused because it is no
// name the game knows.
TEST(WhyNotAKey, KeysAreOneCharacterOrAName) {
    const std::pair<const char*, bool> cases[] = {
        {"F1", true},   {"KP_5", true}, {"MOUSE2", true}, {"MWHEELUP", true}, {"SEMICOLON", true},
        {"a", true},    {"=", true},    {"\xE9", true},   {"KP_*", false},    {"F1 \"quit\"; bind F2", false},
        {"F1;", false}, {"\"", false},  {";", false},     {" ", false},       {"K P", false},
        {"", false},    {"\t", false},  {"F1\"", false},
    };
    for (const auto& [key, isKey] : cases) {
        SCOPED_TRACE(key);
        // WhyNotAKey returns the reason for refusing, so an empty optional means the key is
        // accepted.
        EXPECT_EQ(!WhyNotAKey(key).has_value(), isKey);
    }
}

// BindPass works on lines alone and runs twice for each case. Without agreement it reports how
// many lines bind the key and gives no new lines if there are some; with agreement it overwrites
// each of them where it stands, or appends one line if there are none. The new line spells the key
// as the request does, so a bind of F5 asked for as f5 becomes bind f5.
TEST(BindPass, ReplacesEveryBindOfTheKeyInPlaceOnlyWhenAgreed) {
    struct Case {
        const char* what;
        LineBuffer lines;
        std::string key;
        // How many lines bind the key before the pass; this is also how many times the player must
        // be asked.
        std::size_t bound;
        LineBuffer agreed;
    };
    const Case cases[] = {
        {"key in other case, replaced in the middle",
         {"a", "bind F5 \"say hi\"", "", "b"},
         "f5",
         1,
         {"a", "bind f5 \"say gg\"", "", "b"}},
        {"F1 beside F10, F11, F12 and a message that mentions it",
         {"bind F10 \"say x\"", "bind F11 y", "bind F12 z", "bind F9 \"say use bind f1 now\""},
         "F1",
         0,
         {"bind F10 \"say x\"", "bind F11 y", "bind F12 z", "bind F9 \"say use bind f1 now\"", "bind F1 \"say gg\""}},
        {"two binds, quoted and bare",
         {"bind F5 \"say a\"", "x", "BIND \"f5\" \"say b\""},
         "f5",
         2,
         {"bind f5 \"say gg\"", "x", "bind f5 \"say gg\""}},
        {"blanks and tabs between the words",
         {"bind  F5 \"say a\"", "\tbind\tF5 x"},
         "F5",
         2,
         {"bind F5 \"say gg\"", "bind F5 \"say gg\""}},
        {"no lines", {}, "KP_5", 0, {"bind KP_5 \"say gg\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BindRequest request{c.key, Chat::Global, "gg"};
        const auto refused = BindPass(c.lines, request, false);
        EXPECT_EQ(refused.bound, c.bound);
        // With nothing bound there is nothing to agree to, so the lines of an unagreed pass are
        // checked only when a bind was found.
        if (c.bound > 0) {
            EXPECT_FALSE(refused.lines);
        }
        const auto done = BindPass(c.lines, request, true);
        EXPECT_EQ(done.lines, c.agreed);
        // Two binds found are two lines placed, but none found still places one, the appended
        // line; hence the lower limit of 1.
        EXPECT_EQ(done.placed, std::max<std::size_t>(c.bound, 1));
    }
}

using BindMessageTest = test::ConfigFileTest;

// An empty answer ends the exchange at once: at the key prompt the team prompt does not open, and
// at the team prompt the file stays as it was.
TEST_F(BindMessageTest, EmptyAnswerAtEitherPromptAborts) {
    const std::string before = "bind F5 \"say hi\"\r\n";
    WriteBytes(cfg, before);
    dialogs.promptAnswers = {""};
    test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kAborted}));

    // The same dialogs serve both runs and the transcript keeps growing, so it is emptied before
    // the second.
    dialogs.transcript.clear();
    dialogs.promptAnswers = {"F5", ""};
    test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kTeamPrompt, kAborted}));
    EXPECT_EQ(ReadBytes(cfg), before);
}

// Both kinds of yes/no question draw on one queue: the first answer goes to the question about the
// running game, the second to the one about the existing bind. So {true, false} means to go on
// although the game runs, then to keep the old bind. A No to the first question leaves kQuestion
// unasked.
TEST_F(BindMessageTest, WithTheGameRunningAsksOnceThePromptsAreAnswered) {
    const std::string running = test::kRunningGameQuestion;
    // A bare LF and a last line without an end tell whether the file was written: left alone it
    // keeps both, while a save puts CR LF after each line.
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
        WriteBytes(cfg, before);
        dialogs.transcript.clear();
        dialogs.yesNoAnswers = c.answers;
        dialogs.promptAnswers = {"F5", "n"};
        test::BindMessage(cfg, "gg", dialogs, test::GameRunning, SystemFileAccess());
        EXPECT_EQ(ReadBytes(cfg), c.after);
        EXPECT_EQ(dialogs.transcript, c.transcript);
        // An answer left in either queue would mean that a question expected here was not asked.
        EXPECT_TRUE(dialogs.yesNoAnswers.empty());
        EXPECT_TRUE(dialogs.promptAnswers.empty());
    }
}

// The game started while the prompts were open: the question still comes
// before anything is written.
TEST_F(BindMessageTest, AGameStartedBetweenThePromptsIsNoticed) {
    const std::string before = "bind F5 \"say hi\"\nseta x 1";
    WriteBytes(cfg, before);
    // F6 is not bound in this file, so the single No can only go to the question about the running
    // game.
    dialogs.promptAnswers = {"F6", "n"};
    dialogs.yesNoAnswers = {false};
    // Running from the moment the second prompt was opened.
    const auto running = [&] { return dialogs.transcript.size() >= 2; };
    test::BindMessage(cfg, "gg", dialogs, running, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kTeamPrompt, test::kRunningGameQuestion}));
    EXPECT_EQ(ReadBytes(cfg), before);
}

TEST_F(BindMessageTest, AppendsAGlobalBindByteExact) {
    // The last line has no end, so it must be given CR LF before the bind follows, or both would
    // run together. The control byte and the empty line must come through unchanged.
    WriteBytes(cfg, "seta name \"\x01^7A\"\r\n\r\nbind F5 \"say hi\"");
    dialogs.promptAnswers = {"KP_5", "n"};
    test::BindMessage(cfg, "g\x1Fg\u00E9", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "seta name \"\x01^7A\"\r\n\r\nbind F5 \"say hi\"\r\nbind KP_5 \"say g\x1Fg\xE9\"\r\n");
    EXPECT_EQ(dialogs.transcript,
              (Transcript{kKeyPrompt, kTeamPrompt, "message: global message: 'g\x1Fg\u00E9' was bound to KP_5"}));
}

// What a bind line cannot hold is refused with its reason, before the file
// is looked at; the default key, a pattern to fill in, is no key either.
TEST_F(BindMessageTest, RefusesWhatTheLineCannotHold) {
    const std::string before = "bind F5 \"say hi\"\r\n";
    struct Case {
        const char* what;
        std::string message;
        // Left empty where the message alone is reason enough to refuse, whatever the key.
        std::deque<std::string> answers;
        // How the reason begins; what follows it, up to the closing sentence, is not compared.
        std::string said;
    };
    // Follows the quoted key when no known name is near enough to suggest; KP_* gets a suggestion
    // in its place.
    const std::string keyRule =
        " is not a key: a key is one character other than a blank, a double quote or a semicolon, or a key name the "
        "game knows, such as F1, KP_5 or MOUSE2 (the key-name reference lists them)";
    // The last message has 1004 + 5 = 1009 bytes, which with the 19 around it makes a line of
    // 1028. Its first 1023 bytes are 18 up to the message, 1004 x and the semicolon, so the cut
    // would leave quit at the start of the rest.
    const Case cases[] = {
        {"a quote in the message", "x\";unbindall;\"", {}, "The message holds a double quote"},
        {"a line feed in the message", "x\nbind F12 quit", {}, "The message holds a line break (LF)"},
        {"a character outside the code page", "\u5B57", {}, "The message holds \"\u5B57\" (U+5B57)"},
        {"the default key", "gg", {"KP_*"}, "'KP_*' is not a key: did you mean KP_5? A key is one character"},
        {"a key with a command after it", "gg", {"F1 \"quit\"; bind F2"}, "'F1 \"quit\"; bind F2'" + keyRule},
        // Known only once the key and the team are: `bind F5 "say_team ` is 19 bytes with its closing quote.
        {"a line the game would cut",
         std::string(1023 - 19, 'x') + ";quit",
         {"F5", "y"},
         "The message makes its line in sof2mp.cfg 1028 bytes long, and the game runs at most 1023 bytes of a line "
         "as one command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(cfg, before);
        dialogs.transcript.clear();
        dialogs.promptAnswers = c.answers;
        test::BindMessage(cfg, c.message, dialogs, test::GameNotRunning, SystemFileAccess());
        EXPECT_EQ(ReadBytes(cfg), before);
        // Must stop the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(dialogs.transcript.empty());
        EXPECT_TRUE(dialogs.transcript.back().starts_with("message: error: nothing was bound\r\n\r\n" + c.said))
            << dialogs.transcript.back();
        EXPECT_TRUE(dialogs.transcript.back().ends_with("\r\n\r\nNothing was written."));
    }
}

// The first answer is the key, the other two both go to the team question. An answer that is not
// understood is quoted in the prompt that follows, so the player sees what was wrong, and the key
// is not asked for again.
TEST_F(BindMessageTest, TheTeamQuestionAsksAgainUntilItIsAnswered) {
    WriteBytes(cfg, "x\r\n");
    dialogs.promptAnswers = {"F5", "maybe", " YES "};
    test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "x\r\nbind F5 \"say_team gg\"\r\n");
    EXPECT_EQ(
        dialogs.transcript,
        (Transcript{kKeyPrompt, kTeamPrompt,
                    "prompt: Team only? (y/n)\r\n\r\n'maybe' is no answer here: type y or yes for your team only, "
                    "n or no for everybody. [n]",
                    "message: team message: 'gg' was bound to F5"}));
}

// The new bind takes the old one's place between a and b instead of going to the end. It is
// written with f5 as typed, although the old line has F5.
TEST_F(BindMessageTest, ReplacesAnExistingBindAfterYes) {
    WriteBytes(cfg, "a\r\nbind F5 \"say hi\"\r\nb\r\n");
    dialogs.promptAnswers = {"f5", "y"};
    dialogs.yesNoAnswers = {true};
    test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "a\r\nbind f5 \"say_team gg\"\r\nb\r\n");
    EXPECT_EQ(dialogs.transcript,
              (Transcript{kKeyPrompt, kTeamPrompt, kQuestion, "message: team message: 'gg' was bound to f5"}));
}

// Two lines bind F5, so two questions come. The Yes to the first is not acted on by itself: until
// each one is agreed to, nothing is written, and neither bind is lost.
TEST_F(BindMessageTest, NoAfterAYesLeavesTheFileAsItWas) {
    const std::string before = "bind F5 \"say a\"\r\nbind F5 \"say b\"\r\n";
    WriteBytes(cfg, before);
    dialogs.promptAnswers = {"F5", "n"};
    dialogs.yesNoAnswers = {true, false};
    test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), before);
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kTeamPrompt, kQuestion, kQuestion, kAborted}));
}

// One question for each line that binds the key; the confirmations follow
// the write, one for each line placed.
TEST_F(BindMessageTest, YesToEveryBindWritesThemAllThenConfirms) {
    // The second bind has its key quoted and in the other letter case and still counts as F5, so
    // two answers are queued and both lines end up the same.
    WriteBytes(cfg, "bind F5 \"say a\"\r\nx\r\nbind \"f5\" \"say b\"\r\n");
    dialogs.promptAnswers = {"F5", "n"};
    dialogs.yesNoAnswers = {true, true};
    test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "bind F5 \"say gg\"\r\nx\r\nbind F5 \"say gg\"\r\n");
    const std::string bound = "message: global message: 'gg' was bound to F5";
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kTeamPrompt, kQuestion, kQuestion, bound, bound}));
}

// A long file is written from its bytes as read around the bind placed.
TEST_F(BindMessageTest, LongFileChangesOnlyTheBindLine) {
    // In the first case this text stands on both sides of the bind, so bytes lost, doubled or
    // shifted before or after it show up in the comparison.
    const std::string config = test::GeneratedConfig(400);
    struct Case {
        const char* what;
        std::string before;
        std::deque<bool> answers;
        std::string after;
    };
    // The first case needs one Yes because kp_5 is KP_5 in other case. In the second the last line
    // binds x, so no question comes and no answer is queued; that line must gain its CR LF before
    // the new bind.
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
        // The transcript is left to grow from case to case, as only the file's bytes are compared
        // here.
        dialogs.promptAnswers = {"KP_5", "n"};
        dialogs.yesNoAnswers = c.answers;
        test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
        EXPECT_EQ(ReadBytes(cfg), c.after);
    }
}

// A missing file counts as one without lines, so the bind becomes its only line and no error is
// shown. An empty message is allowed too: it gives say with nothing after the blank.
TEST_F(BindMessageTest, MissingFileGetsTheOneLine) {
    dialogs.promptAnswers = {"F5", "n"};
    test::BindMessage(cfg, "", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "bind F5 \"say \"\r\n");
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kTeamPrompt, "message: global message: '' was bound to F5"}));
}

// Nothing is said bound that was not written.
TEST_F(BindMessageTest, ReadOnlyFileIsReportedWithoutConfirmation) {
    WriteBytes(cfg, "x\r\n");
    // Without a further option the permissions are replaced, not added to, so owner_read alone
    // takes the write permission away. Reading still works, and it is the save that fails.
    std::filesystem::permissions(cfg, std::filesystem::perms::owner_read);
    dialogs.promptAnswers = {"F5", "n"};
    test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "x\r\n");
    EXPECT_EQ(dialogs.transcript,
              (Transcript{kKeyPrompt, kTeamPrompt, "message: error: uncheck read-only\r\n\r\n" + cfg.string()}));
}

// The file is read only after both prompts, so the player has answered them before the error
// appears. The failed read must not be taken for an empty file, since the save would then replace
// the real one.
TEST_F(BindMessageTest, UnreadableFileIsReportedAndNothingWritten) {
    const test::UnreadableFile unreadable(cfg);
    dialogs.promptAnswers = {"F5", "n"};
    test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_TRUE(unreadable.Untouched());
    // Two prompts and the error make three entries; the test stops here otherwise, since entry 2
    // is read next.
    ASSERT_EQ(dialogs.transcript.size(), 3u);
    EXPECT_TRUE(dialogs.transcript[2].starts_with("message: error: could not read the file\r\n\r\n" + cfg.string()));
}

TEST_F(BindMessageTest, KeyTypedOutsideAsciiIsWrittenInTheCodePage) {
    dialogs.promptAnswers = {"\u00E9", "n"};
    test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(cfg), "bind \xE9 \"say gg\"\r\n");
}

// A file in memory, the windows' bind on it.
const std::filesystem::path kFile = std::filesystem::path("game") / "sof2mp.cfg";
// Ends in CR LF, so the expected file is this text with the new line put straight after it. It
// binds F5 while the cases bind F9, which keeps the unbind question out of the transcripts.
constexpr char kOld[] = "seta name \"Old\"\r\nbind F5 \"say hi\"\r\n";

// The windows' bind: the team question takes what a player means and asks
// again for anything else; no answer ever writes a bind without say.
TEST(HostileInput, TheTeamQuestionInTheWindows) {
    const std::string key = "prompt: bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key [KP_*]";
    const std::string asked = "prompt: Team only? (y/n) [n]";
    const std::string again =
        "prompt: Team only? (y/n)\r\n\r\n'x' is no answer here: type y or yes for your team "
        "only, n or no for everybody. [n]";
    const std::string team = "message: team message: 'hello' was bound to F9";
    const std::string global = "message: global message: 'hello' was bound to F9";
    struct Case {
        std::deque<std::string> answers;
        // Without a value the exchange was aborted, and the file must still equal kOld.
        std::optional<std::string> line;
        std::vector<std::string> transcript;
    };
    const Case cases[] = {
        {{"F9", "Y"}, "bind F9 \"say_team hello\"", {key, asked, team}},
        {{"F9", "yes"}, "bind F9 \"say_team hello\"", {key, asked, team}},
        {{"F9", " n "}, "bind F9 \"say hello\"", {key, asked, global}},
        {{"F9", "x", "n"}, "bind F9 \"say hello\"", {key, asked, again, global}},
        {{"F9", "x", ""}, std::nullopt, {key, asked, again, "message: aborted bind"}},
    };
    for (const auto& c : cases) {
        // The first answer to the team question; each case must therefore queue at least two
        // answers.
        SCOPED_TRACE(c.answers[1]);
        // Made anew for each case, so that a bind to F9 from one case is not found by the next,
        // which would bring a question.
        test::MemoryFiles files;
        files.files[kFile] = kOld;
        test::FakeElevation elevation;
        test::ScriptedDialogs dialogs;
        dialogs.promptAnswers = c.answers;
        test::BindMessage(kFile, "hello", dialogs, test::GameNotRunning, {files, elevation});
        EXPECT_EQ(files.files.at(kFile), c.line ? std::string(kOld) + *c.line + "\r\n" : std::string(kOld));
        EXPECT_EQ(dialogs.transcript, c.transcript);
    }
}

// What a bound message makes the game do, read off the model of its
// console: the message said, and nothing run that the player did not type;
// what would make a line run more is refused, and nothing is written.
TEST(BindMessageInTheGame, TheKeySaysTheMessageAndRunsNothingElse) {
    const std::filesystem::path file = std::filesystem::path("mp") / "sof2mp.cfg";
    test::MemoryFiles files;
    test::FakeElevation elevation;
    files.files[file] = "seta name \"Me\"\r\n";
    const VerbContext context{.configFile = file, .access = {files, elevation}, .gameRunning = test::GameNotRunning};
    // Calls the verb itself, without prompts, so that the status and the reason of its outcome can
    // be checked directly.
    const auto bind = [&](const std::string& key, const std::string& message, Chat chat) {
        return BindMessage({.message = message, .key = key, .chat = chat}, {}, context);
    };
    // Must be said exactly as written here: neither the ^ codes nor $name may be changed on the
    // way.
    const std::string spoken = "^1gg ^7ez $name";
    EXPECT_EQ(bind("F5", spoken, Chat::Global).status, Outcome::Status::Done);
    // As the hint warns, "//" starts a comment: what follows is not said.
    EXPECT_EQ(bind("F8", "well // played", Chat::Global).status, Outcome::Status::Done);
    EXPECT_EQ(bind("F6", "go go", Chat::Team).status, Outcome::Status::Done);
    // Taken after the three binds that succeed, so that it shows the refused ones below leave the
    // file alone.
    const std::string before = files.files[file];
    EXPECT_EQ(CheckMessage("well // played").size(), 1u) << "the hint that warned of it";
    // The first three would end the quoted text or the line early and leave quit as a command. The
    // last makes a line of 14 + 1015 = 1029 bytes, more than the 1023 the game runs as one
    // command.
    for (const std::string& hostile :
         std::vector<std::string>{"a\";quit;\"", "a\nquit", "a\rquit", std::string(1011, 'x') + "quit"}) {
        // Keeps the trace short for the message of 1015 bytes; substr stops at the end of the
        // shorter ones.
        SCOPED_TRACE(hostile.substr(0, 20));
        EXPECT_EQ(bind("F7", hostile, Chat::Global).reason, Outcome::Reason::Unwritable);
    }
    EXPECT_EQ(files.files[file], before);

    test::GameConsole game(files, file.parent_path());
    game.Start();
    game.Press("F5");
    game.Press("F6");
    // Each bind to F7 was refused, so this press must add nothing to said or ran.
    game.Press("F7");
    game.Press("F8");
    EXPECT_EQ(game.said, (std::vector<std::string>{spoken, "go go", "well"}));
    // Start accounts for exec, seta and the three binds; F5, F6 and F8 add say, say_team and say.
    // A quit or a played in this list would mean that part of a message ran as a command.
    EXPECT_EQ(game.ran, (std::vector<std::string>{"exec", "seta", "bind", "bind", "bind", "say", "say_team", "say"}));
    EXPECT_EQ(game.Name(), "Me");
}

}  // namespace
}  // namespace sof2
