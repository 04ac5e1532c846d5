// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/commands.h"
#include "launchers/game_keys.h"
#include "names/take_now.h"
#include "platform/files.h"
#include "platform/resolved_path.h"
#include "startup/first_backup.h"
#include "startup/installations.h"
#include "support/commands_on_a_game.h"
#include "support/fixed_places.h"
#include "support/memory_registry.h"
#include "support/temp_folder.h"
#include "support/test_command_host.h"
#include "support/unreadable_file.h"

namespace sof2 {
namespace {

using test::MemoryRegistry;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
namespace fs = std::filesystem;

using CommandsTest = test::CommandsOnAGame;

// An output whose writes fail, as a closed standard output does.
class FailingWrites : public std::streambuf {
protected:
    // The buffer has no room of its own, so even the first character comes here. The end-of-file
    // value tells the stream that the write failed, and it goes bad at once.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// An output that takes the text and fails to flush it, as a full disk or a
// pipe whose reader went away does.
class FailingFlush : public std::stringbuf {
protected:
    // The text itself is taken without complaint by the string buffer. Only a flush shows the
    // failure, so a command that looked at the stream's state without flushing would miss it.
    int sync() override { return -1; }
};

// Just the first line of the usage, which is the same on both systems. It comes straight after the
// complaint, so comparing the start of the error text covers both.
const char kUsageStart[] = "usage: sof2name set-name NAME [--force | --when-game-quits]\n";

TEST_F(CommandsTest, UsageErrorsGiveTwoAndTheUsageAndWriteNothing) {
    // "said" is the complaint without the program's name in front and the line break after it.
    struct Case {
        std::vector<std::string> words;
        std::string said;
    };
    // Some cases are wrong in the command, some in the count of arguments, some in an option that
    // belongs to another command. An option may stand before the command, so --bogus is the
    // complaint there and binds is never reached. A value joined with "=" may also be missing:
    // "--config=" with nothing behind it is the same mistake as --config at the end.
    const Case cases[] = {
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"--bogus", "binds"}, "unknown option '--bogus'"},
        {{"-x", "binds"}, "unknown option '-x'"},
        {{"--force"}, "a command is missing"},
        {{"set-name"}, "set-name needs NAME"},
        {{"bind", "F5"}, "bind needs KEY and MESSAGE"},
        {{"bind", "", "gg"}, "bind needs a KEY that is not empty"},
        {{"set-name", "a", "b"}, "too many arguments for set-name: 'b'"},
        {{"binds", "x"}, "too many arguments for binds: 'x'"},
        {{"set-name", "a", "--team"}, "--team is for bind only"},
        {{"set-name", "a", "--replace"}, "--replace is for bind, take-key, name-key and names-key only"},
        {{"set-name", "a", "--team"}, "--team is for bind only"},
        {{"binds", "--force"}, "--force is for set-name, bind, unbind, restore, take-key, name-key and names-key only"},
        {{"where", "--when-game-quits"},
         "--when-game-quits is for set-name, bind, unbind, restore, take-key, name-key and names-key only"},
        {{"add-name", "a", "--force"},
         "--force is for set-name, bind, unbind, restore, take-key, name-key and names-key only"},
        {{"take-key"}, "take-key needs KEY"},
        {{"move-name", "1"}, "move-name needs N and PLACE"},
        {{"name-key", "1", "F6", "F7"}, "too many arguments for name-key: 'F7'"},
        {{"set-name", "x", "--force", "--when-game-quits"}, "--force and --when-game-quits exclude each other"},
        {{"set-name", "a", "--prefix"}, "--prefix needs a folder"},
        {{"set-name", "a", "--config="}, "--config needs a file"},
        // A value is never an option: --force is not taken for a folder.
        {{"set-name", "a", "--prefix", "--force"}, "--prefix needs a folder"},
        {{"binds", "--config", "--prefix", "p"}, "--config needs a file"},
        {{"set-name", "--config", "--", "-a"}, "--config needs a file"},
        {{"binds", "--prefix", "p", "--prefix", "q"}, "--prefix is given twice"},
        {{"binds", "--config=c", "--config", "c"}, "--config is given twice"},
        {{"set-name", "a", "--prefix", "p", "--config", "c"}, "--prefix and --config exclude each other"},
        {{"where", "--config", "c"}, "where looks for the game: --config is not for it"},
        {{"where", "--tsv"}, "--tsv is for binds only"},
        {{"set-name", "a", "--tsv"}, "--tsv is for binds only"},
    };
    // Written once for all cases: none of them may change it, and each checks that.
    WriteBytes(configFile, "seta name \"Old\"\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.empty() ? std::string() : c.words[0] + " ... " + c.said);
        const auto outcome = Run(c.words);
        EXPECT_EQ(outcome.status, kUsage);
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(outcome.err.starts_with("sof2name: " + c.said + '\n' + kUsageStart)) << outcome.err;
        EXPECT_EQ(ReadBytes(configFile), "seta name \"Old\"\r\n");
    }
    // Several cases name a prefix, yet none was handed on: the whole command line is checked
    // before any of it is acted on.
    EXPECT_TRUE(host.prefixesUsed.empty());
}

TEST_F(CommandsTest, HelpAndVersionGoToStandardOutput) {
    // --help wins over the command it stands with. There is no config file in this test, and the
    // list is not attempted.
    const auto help = Run({"binds", "--help"});
    EXPECT_EQ(help.status, kDone);
    EXPECT_TRUE(help.out.starts_with("usage: sof2name [COMMAND [ARGUMENTS] [OPTIONS]]\n"));
    for (const char* word : {"set-name NAME", "bind KEY MESSAGE", "--team", "--replace", "binds", "where",
                             "--prefix DIR", "--config FILE", "--force", "--tsv", "Exit status"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    EXPECT_EQ(help.err, "");

    const auto version = Run({"--version"});
    EXPECT_EQ(version.status, kDone);
    EXPECT_TRUE(version.out.starts_with("sof2name ")) << version.out;
    // The search starts at 9, the length of "sof2name " with its blank. From there on only digits,
    // dots and the line break may follow.
    EXPECT_EQ(version.out.find_first_not_of("0123456789.\n", 9), std::string::npos) << version.out;
}

TEST_F(CommandsTest, EachSystemsHelpHasItsOwnOptionsAndQuoting) {
    // "said" must be in the help. "unsaid" must be missing both from the help and from the short
    // usage that a wrong command prints.
    struct Case {
        CommandSystem system;
        std::vector<std::string> said;
        std::vector<std::string> unsaid;
    };
    const Case cases[] = {
        {CommandSystem::Linux,
         {"  --prefix DIR        look for the game in this Wine prefix only", "give --config FILE or --prefix DIR.",
          "\n  sof2name set-name '^1Clan^7Player' && sof2name bind F5 gg --replace\n"},
         {"PowerShell", "cmd"}},
        // cmd keeps a ^ only inside double quotes; Windows PowerShell has no &&.
        {CommandSystem::Windows,
         {"give --config FILE.", "\n  sof2name set-name \"^1Clan^7Player\" && sof2name bind F5 gg --replace\n",
          "\n  sof2name set-name '^1Clan^7Player'; if ($?) { sof2name bind F5 gg --replace }\n", "'--'"},
         {"--prefix", "WINEPREFIX"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said[0]);
        // The system is a value of the host, so both texts are tested wherever the tests run.
        host.system = c.system;
        const auto help = Run({"--help"});
        // An unknown command is the shortest way to get the usage text.
        const auto usage = Run({"frobnicate"});
        for (const auto& words : c.said) EXPECT_NE(help.out.find(words), std::string::npos) << words;
        for (const auto& words : c.unsaid) {
            EXPECT_EQ(help.out.find(words), std::string::npos) << words;
            EXPECT_EQ(usage.err.find(words), std::string::npos) << words;
        }
    }
}

TEST_F(CommandsTest, AListThatCannotBePrintedFailsAChangeMadeIsDone) {
    // "written" is the whole file afterwards. For the commands that only print it is the file as
    // it was.
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string written;
        std::string err;
    };
    const std::string file = "seta name \"Old\"\r\nbind F5 \"say hi\"\r\n";
    // Two different endings: a command that only prints has failed if its output is lost, while a
    // change already in the file must not be reported as a failure, or a script would make it
    // again.
    const std::string unprinted = "sof2name: standard output could not be written\n";
    const std::string made = "sof2name: warning: standard output could not be written; the change is made\n";
    // Needed for the restore case. The host gets a pointer, so the history has to last for both
    // rounds of the loop below.
    ChangeHistory history(SystemFiles(), folder / "state", [] { return std::int64_t{0}; });
    host.history = &history;
    // The order matters for restore: set-name is the first command that changes the file, so it is
    // change 1, and what is put back is the file before it. Change 1 is still held in the second
    // round, where the numbers go on from the first.
    const Case cases[] = {
        {{"binds"}, kFailed, file, unprinted},
        {{"name"}, kFailed, file, unprinted},
        {{"where"}, kFailed, file, unprinted},
        {{"--help"}, kFailed, file, unprinted},
        {{"--version"}, kFailed, file, unprinted},
        {{"set-name", "New"}, kDone, "seta name \"New\"\r\nbind F5 \"say hi\"\r\n", made},
        {{"bind", "F6", "gg"}, kDone, file + "bind F6 \"say gg\"\r\n", made},
        {{"unbind", "F5"}, kDone, "seta name \"Old\"\r\n", made},
        // The file as it was before the set-name above.
        {{"restore", "1"}, kDone, file, made},
        // Nothing to print: the refusal keeps its own status and words.
        {{"bind", "F5", "gg"},
         kRefused,
         file,
         "sof2name: F5 is bound already, by 1 line of the file: bind F5 \"say hi\". Nothing was written; --replace "
         "replaces every line that binds it.\n"},
    };
    // Once with an output that fails at the first character and once with one that fails only when
    // flushed; status and words must be the same.
    for (const bool whenFlushed : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.words[0] + (whenFlushed ? " failing when flushed" : " failing at once"));
            // Each case starts from the same bytes, whatever the one before has written.
            WriteBytes(configFile, file);
            FailingWrites failingWrites;
            FailingFlush failingFlush;
            const auto outcome =
                RunWithoutOutput(c.words, whenFlushed ? static_cast<std::streambuf&>(failingFlush) : failingWrites);
            EXPECT_EQ(outcome.status, c.status);
            EXPECT_EQ(outcome.err, c.err);
            EXPECT_EQ(ReadBytes(configFile), c.written);
        }
}

TEST_F(CommandsTest, ThePreviewsHintsAreWarningsAndTheCommandIsDone) {
    // "warnings" holds the hints without the program's name, in the order in which they are
    // printed.
    struct Case {
        std::vector<std::string> words;
        std::string written;  // the line set or added
        std::string out;
        std::vector<std::string> warnings;
    };
    // Lengths chosen around the server's limits of 35 bytes for a name and 150 for a message. 36
    // and 151 are one byte over.
    const std::string x34(34, 'x');
    const std::string x36(36, 'x');
    const std::string x151(151, 'x');
    // Each text is written exactly as typed, whatever the hint says of it: the trailing blank
    // stays, and so does the command after the semicolon. 34 x's with ^^ make 36 bytes, but the
    // hint is the one about the pairs and not the plain cut at 35. "^0a " earns two hints, the
    // colour first and then the blank.
    const Case cases[] = {
        {{"set-name", "Plain"}, "seta name \"Plain\"", "multiplayer name set to Plain\n", {}},
        {{"set-name", "a;b"},
         "seta name \"a;b\"",
         "multiplayer name set to a;b\n",
         {"a semicolon: the name will not reach the server as typed"}},
        {{"set-name", "C:\\x"},
         "seta name \"C:\\x\"",
         "multiplayer name set to C:\\x\n",
         {"a backslash: the name will not reach the server as typed"}},
        {{"set-name", x36},
         "seta name \"" + x36 + "\"",
         "multiplayer name set to " + x36 + "\n",
         {"36 bytes: the server cuts the name at 35"}},
        {{"set-name", x34 + "^^"},
         "seta name \"" + x34 + "^^\"",
         "multiplayer name set to " + x34 + "^^\n",
         {"the ^^ pairs take the name past 35 bytes: the server may spill its end into the next setting; keep it "
          "within 35 with them"}},
        {{"set-name", "^0a "},
         "seta name \"^0a \"",
         "multiplayer name set to ^0a \n",
         {"black colour codes are removed", "trailing spaces are dropped"}},
        // That key would quit the game.
        {{"bind", "F14", "gg; quit"},
         "bind F14 \"say gg; quit\"",
         "global message: 'gg; quit' was bound to F14\n",
         {"a semicolon ends the message: what follows runs as a console command"}},
        {{"bind", "F5", "see http://x", "--team"},
         "bind F5 \"say_team see http://x\"",
         "team message: 'see http://x' was bound to F5\n",
         {"// ends the message: what follows is a comment"}},
        {{"bind", "F5", x151},
         "bind F5 \"say " + x151 + "\"",
         "global message: '" + x151 + "' was bound to F5\n",
         {"151 bytes: the server cuts messages at 150"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[1]);
        WriteBytes(configFile, "seta name \"Old\"\r\n");
        const auto outcome = Run(c.words);
        std::string warnings;
        // Joined into one text and compared whole, so a hint too many fails the test just as a
        // missing one does.
        for (const auto& warning : c.warnings) warnings += "sof2name: warning: " + warning + '\n';
        EXPECT_EQ(outcome.status, kDone);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, warnings);
        // A bind is added after the name line, while a new name takes that line's place.
        const std::string written = c.words[0] == "bind" ? "seta name \"Old\"\r\n" + c.written : c.written;
        EXPECT_EQ(ReadBytes(configFile), written + "\r\n");
    }
}

TEST_F(CommandsTest, SetNameWritesTheNameLineAndConfirms) {
    // The line ends are mixed on purpose, and a bind holds the words of a name line inside its
    // quotes.
    WriteBytes(configFile, "seta name \"Old\"\nbind F9 \"seta name Bob\"\r\nseta rate 25000\n");
    // UTF-8 on the command line, the game's bytes in the file, as from the name box.
    const auto outcome = Run({"set-name", "^1B\xC3\xB6\x01"});
    EXPECT_EQ(outcome.status, kDone);
    // The confirmation is in UTF-8 again, with the symbol 01 as it was given.
    EXPECT_EQ(outcome.out, "multiplayer name set to ^1B\xC3\xB6\x01\n");
    EXPECT_EQ(outcome.err, "");
    // The letter given as C3 B6 is the one byte F6 in the file. The quoted "seta name Bob" is not
    // taken for a name line, and a write makes each line end CR LF, including those it had no
    // other reason to touch.
    EXPECT_EQ(ReadBytes(configFile), "seta name \"^1B\xF6\x01\"\r\nbind F9 \"seta name Bob\"\r\nseta rate 25000\r\n");
}

TEST_F(CommandsTest, AfterTwoDashesANameMayBeginWithADash) {
    WriteBytes(configFile, "seta name \"Old\"\r\n");
    // Without the two dashes the name would be read as an option. The dashes themselves are no
    // part of the name.
    const auto outcome = Run({"set-name", "--", "-=Clan=-"});
    EXPECT_EQ(outcome.status, kDone);
    EXPECT_EQ(ReadBytes(configFile), "seta name \"-=Clan=-\"\r\n");
}

TEST_F(CommandsTest, WhileTheGameRunsAWriteIsRefusedUnlessForced) {
    struct Case {
        std::vector<std::string> words;
        std::string written;
    };
    const Case cases[] = {
        {{"set-name", "New"}, "seta name \"New\"\r\n"},
        {{"bind", "F5", "gg"}, "seta name \"Old\"\r\nbind F5 \"say gg\"\r\n"},
    };
    // Ends in a bare LF, which a write would turn into CR LF. So a refused command that wrote the
    // same text back would still be noticed.
    const std::string old = "seta name \"Old\"\n";
    // Stays set for the refused and the forced run alike: --force alone makes the difference.
    host.running = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[0]);
        WriteBytes(configFile, old);
        const auto refused = Run(c.words);
        EXPECT_EQ(refused.status, kRefused);
        EXPECT_EQ(refused.out, "");
        // The options' words, not a question that nobody was asked.
        EXPECT_EQ(
            refused.err,
            "sof2name: SOF2 is running: it rewrites sof2mp.cfg when a setting changes and when it quits, so this "
            "change may be lost. Nothing was written; --force writes all the same, --when-game-quits writes once the "
            "game has quit.\n");
        EXPECT_EQ(ReadBytes(configFile), old);

        // The option goes at the end, after the arguments, where it is accepted as well as before
        // them.
        auto forced = c.words;
        forced.push_back("--force");
        EXPECT_EQ(Run(forced).status, kDone);
        EXPECT_EQ(ReadBytes(configFile), c.written);
    }
}

// Started beside the game: the command waits until the game has quit and
// written its own config, then passes over the file as the game left it.
TEST_F(CommandsTest, WhenTheGameQuitsTheChangeIsWrittenOnTheGamesLastWrite) {
    WriteBytes(configFile, "seta name \"Old\"\r\n");
    host.running = true;
    // Plays the game's last write as it quits: the host calls it while the command waits. The file
    // then holds lines that were not there when the command began.
    host.quitting = [&] { WriteBytes(configFile, "unbindall\r\nbind F1 \"+attack\"\r\nseta name \"Old\"\r\n"); };
    const auto outcome = Run({"set-name", "New", "--when-game-quits"});
    EXPECT_EQ(outcome.status, kDone);
    EXPECT_EQ(outcome.out, "multiplayer name set to New\n");
    // Meanwhile the running game can take the name from the file it runs.
    EXPECT_EQ(outcome.err,
              "sof2name: " + HowToTakeNow({}) + "\nsof2name: SOF2 is running: the change waits until it has quit.\n");
    // The game's two new lines are kept and only the name line differs. Had the command changed
    // the text from before the wait, unbindall and the bind of F1 would be gone.
    EXPECT_EQ(ReadBytes(configFile), "unbindall\r\nbind F1 \"+attack\"\r\nseta name \"New\"\r\n");
    // Holds nothing but the name line, ready for the running game to execute.
    EXPECT_EQ(ReadBytes(TakeNowFile(configFile)), "seta name \"New\"\r\n");
}

TEST_F(CommandsTest, BindWritesTheLineAsTheWindowsDoForNOrY) {
    // Unlike in the tables above, each case has a file of its own, and "written" is compared with
    // the whole file even when nothing may change.
    struct Case {
        std::vector<std::string> words;
        std::string file;
        int status;
        std::string written;
        std::string out;
        std::string err;
    };
    // Two lines bind the key, one of them in small letters and the other for the team: both count,
    // because the game does not tell f5 from F5.
    const std::string bound = "bind f5 \"say hi\"\nseta x 1\nbind F5 \"say_team yo\"\n";
    // With --replace, both lines of F5 are rewritten where they stand, so the order of the file is
    // kept and the confirmation comes once for each line. Without it the refusal quotes both lines
    // as the file has them. An empty file gets the bind as its only line, with no blank line
    // before it. The é given as C3 A9 is written as E9 and confirmed in UTF-8.
    const Case cases[] = {
        {{"bind", "F5", "gg"},
         "seta x 1\n",
         kDone,
         "seta x 1\r\nbind F5 \"say gg\"\r\n",
         "global message: 'gg' was bound to F5\n",
         ""},
        {{"bind", "--team", "KP_5", "g\xC3\xA9"},
         "",
         kDone,
         "bind KP_5 \"say_team g\xE9\"\r\n",
         "team message: 'g\xC3\xA9' was bound to KP_5\n",
         ""},
        // F1 is not F10: nothing is replaced, and nothing is refused.
        {{"bind", "F1", "gg", "--replace"},
         "bind F10 \"say x\"\n",
         kDone,
         "bind F10 \"say x\"\r\nbind F1 \"say gg\"\r\n",
         "global message: 'gg' was bound to F1\n",
         ""},
        {{"bind", "F1", "gg"},
         "bind F10 \"say x\"\n",
         kDone,
         "bind F10 \"say x\"\r\nbind F1 \"say gg\"\r\n",
         "global message: 'gg' was bound to F1\n",
         ""},
        // A flag given twice means what it means once.
        {{"bind", "--team", "F6", "gg", "--team"},
         "",
         kDone,
         "bind F6 \"say_team gg\"\r\n",
         "team message: 'gg' was bound to F6\n",
         ""},
        {{"bind", "F5", "gg", "--replace"},
         bound,
         kDone,
         "bind F5 \"say gg\"\r\nseta x 1\r\nbind F5 \"say gg\"\r\n",
         "global message: 'gg' was bound to F5\nglobal message: 'gg' was bound to F5\n",
         ""},
        {{"bind", "F5", "gg"},
         bound,
         kRefused,
         bound,
         "",
         "sof2name: F5 is bound already, by 2 lines of the file: bind f5 \"say hi\"; bind F5 \"say_team yo\". "
         "Nothing was written; --replace replaces every line that binds it.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[1] + ' ' + c.words[2]);
        WriteBytes(configFile, c.file);
        const auto outcome = Run(c.words);
        EXPECT_EQ(outcome.status, c.status);
        // For the refused case these are the very bytes given, bare LF included.
        EXPECT_EQ(ReadBytes(configFile), c.written);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
}

// A field never breaks a line of the format, and a terminal never gets a
// byte of the file that it would take for a command: the escape sequence
// below would set the terminal's title.
TEST_F(CommandsTest, BindsForScriptsTellsKeyAndMessageApart) {
    // The fields hold what could break the format: a tab, the word "bind:", a backslash, and
    // control bytes. 81 has no character in Windows-1252.
    WriteBytes(configFile,
               "bind F5 \"say a bind: b\"\r\n"
               "bind F6 \"say_team x\ty\"\r\n"
               "bind KP_* \"say ^1caf\xE9\"\r\n"
               "bind F7 \"say \x1B]0;owned\x07 C:\\x \x01\x1F\x7F\x81\"\r\n");
    const auto outcome = Run({"binds", "--tsv"});
    EXPECT_EQ(outcome.status, kDone);
    // The global messages come first and the team's after them, though F6 is the second line of
    // the file. A tab inside a message is printed as \t and a backslash is doubled, so a script
    // can split at real tabs and undo the escapes without doubt.
    EXPECT_EQ(outcome.out,
              "global\tF5\ta bind: b\n"
              "global\tKP_*\t^1caf\xC3\xA9\n"
              "global\tF7\t\\x1b]0;owned\\x07 C:\\\\x \\x01\\x1f\\x7f\\x81\n"
              "team\tF6\tx\\ty\n");
    // The list for people escapes the control bytes too, but leaves a single backslash alone: C:\x
    // here, C:\\x above.
    EXPECT_EQ(Run({"binds"}).out,
              "global: a bind: b bind: F5\nglobal: ^1caf\xC3\xA9 bind: KP_*\n"
              "global: \\x1b]0;owned\\x07 C:\\x \\x01\\x1f\\x7f\\x81 bind: F7\nteam: x\\ty bind: F6\n");
}

// The name as the game takes it from the file: the last name line outside
// quotes, printed so that a script gets it back exactly and a terminal runs
// no byte of it.
TEST_F(CommandsTest, NamePrintsTheNameTheFileHoldsAndNothingIsWritten) {
    // "file" serves twice, as the text read and as the text that must still be there afterwards.
    struct Case {
        const char* why;
        std::string file;
        int status;
        std::string out;
        std::string err;
    };
    // Goes to the error output, so a script that reads the name gets nothing instead of a sentence
    // it might take for one.
    const std::string none = "sof2name: the file sets no name: no line of it is a \"seta name\" line\n";
    // An empty name and no name at all are told apart: the first prints an empty line and is done,
    // the second prints nothing and fails. The literal with the symbols is split after \x07
    // because the letters c, a and f are hexadecimal digits and would be read as part of the
    // escape.
    const Case cases[] = {
        {"a name", "seta name \"^1Clan^7Player\"\r\n", kDone, "^1Clan^7Player\n", ""},
        {"the last of two", "seta name \"First\"\nseta name \"Second\"\n", kDone, "Second\n", ""},
        {"not a bind's words", "seta name \"Me\"\nbind F5 \"seta name Other\"\n", kDone, "Me\n", ""},
        {"symbols, a backslash and the code page",
         "seta name \"\x01x\\y\x1B]0;t\x07"
         "caf\xE9\"\n",
         kDone, "\\x01x\\\\y\\x1b]0;t\\x07caf\xC3\xA9\n", ""},
        {"an empty name", "seta name \"\"\n", kDone, "\n", ""},
        {"no name line", "bind F5 \"seta name Other\"\n", kFailed, "", none},
        {"an empty file", "", kFailed, "", none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        WriteBytes(configFile, c.file);
        const auto outcome = Run({"name"});
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(ReadBytes(configFile), c.file);
    }
    // Only a change makes the backup, and reading the name is none.
    EXPECT_FALSE(fs::exists(backupFile));
}

TEST_F(CommandsTest, AFileThatCannotBeReadGivesOneAndTheWindowsWords) {
    struct Case {
        std::vector<std::string> words;
    };
    // Two that write and two that only read: all have to read the file first, so all fail in the
    // same way.
    const Case cases[] = {{{"set-name", "New"}}, {{"bind", "F5", "gg"}}, {{"binds"}}, {{"name"}}};
    {
        // The file is unreadable as long as this object lives. The braces end that before the test
        // removes the file and puts a folder in its place.
        const test::UnreadableFile unreadable(configFile);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.words[0]);
            const auto outcome = Run(c.words);
            EXPECT_EQ(outcome.status, kFailed);
            EXPECT_EQ(outcome.out, "");
            // The path and the system's reason stand between the start and the end compared here;
            // they differ from place to place, so they are left out.
            EXPECT_TRUE(outcome.err.starts_with("sof2name: error: could not read the file\nsof2name: ")) << outcome.err;
            EXPECT_TRUE(outcome.err.ends_with("\nsof2name: Nothing was changed.\n")) << outcome.err;
            EXPECT_TRUE(unreadable.Untouched());
        }
    }
    fs::remove(configFile);
    // A folder with the config's name: the path exists, so this must not be mistaken for a missing
    // file.
    fs::create_directory(configFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[0] + " on a folder");
        const auto outcome = Run(c.words);
        EXPECT_EQ(outcome.status, kFailed);
        EXPECT_TRUE(outcome.err.starts_with("sof2name: error: not an ordinary file\nsof2name: ")) << outcome.err;
        // The commands leave the folder where it is, even those that would replace a file.
        EXPECT_TRUE(fs::is_directory(configFile));
    }
    EXPECT_FALSE(fs::exists(backupFile));
}

TEST_F(CommandsTest, AGameFolderNotOnThisSystemGivesOne) {
    // A share on a server is a valid place for Windows, but it lies on no drive of the test's Wine
    // prefix.
    keys.WriteRegString(kFullGameKey, kInstallPathValue, "\\\\server\\SOF2");
    const auto outcome = Run({"set-name", "New"});
    EXPECT_EQ(outcome.status, kFailed);
    // The path is shown as Windows writes it, since there is no path of this system for it. The
    // way out, --config, is named at once.
    EXPECT_EQ(outcome.err,
              "sof2name: error: the game's folder is not on this system\nsof2name: "
              "\\\\server\\SOF2\\base\\mp\\sof2mp.cfg\nsof2name: --config FILE edits a file given directly.\n");
}

TEST_F(CommandsTest, NoGameGivesOneAndConfigNeedsNone) {
    // No place to look in, so no game can be found, whatever the registry of the fixture holds.
    host.places.clear();
    // The first entry names its type so that the short ones after it can be of the same type.
    for (const auto& words : {std::vector<std::string>{"set-name", "New"}, {"binds"}, {"where"}}) {
        const auto outcome = Run(words);
        EXPECT_EQ(outcome.status, kFailed) << words[0];
        EXPECT_EQ(outcome.err,
                  "sof2name: SOF2 could not be located: looked in the test's places:\nsof2name:   the test's places\n")
            << words[0];
    }
    const fs::path elsewhere = folder / "given.cfg";
    WriteBytes(elsewhere, "seta name \"Old\"\r\n");
    // The places are still empty here: a file given directly is edited without looking for the
    // game at all.
    EXPECT_EQ(Run({"set-name", "New", "--config", elsewhere.string()}).status, kDone);
    EXPECT_EQ(ReadBytes(elsewhere), "seta name \"New\"\r\n");
    // A file given with --config gets no first backup; that belongs to the game's own config.
    EXPECT_FALSE(fs::exists(folder / "given.cfg_old"));
}

TEST_F(CommandsTest, TheFirstWriteKeepsTheOldFileAsTheBackupOnce) {
    // The bare LF shows below what the backup is made of.
    WriteBytes(configFile, "seta name \"First\"\n");
    ASSERT_EQ(Run({"set-name", "Second"}).status, kDone);
    // The old name, but with CR LF: the copy is the text as it was read, written out with the line
    // ends of the file.
    EXPECT_EQ(ReadBytes(backupFile), "seta name \"First\"\r\n");
    // The record in the registry says that the backup was made.
    EXPECT_EQ(keys.ReadRegString(kOwnKey, kBackupRecordValue), "Yes");
    ASSERT_EQ(Run({"set-name", "Third"}).status, kDone);
    // Still "First" and not "Second": a later change does not touch the copy, or the player's own
    // file from before the first change would be lost.
    EXPECT_EQ(ReadBytes(backupFile), "seta name \"First\"\r\n");
    EXPECT_EQ(ReadBytes(configFile), "seta name \"Third\"\r\n");
}

TEST_F(CommandsTest, ABackupThatFailsIsAWarningAfterTheChange) {
    WriteBytes(configFile, "seta name \"First\"\n");
    // A folder where the backup should go makes the copy fail while the config itself can still be
    // written.
    fs::create_directory(backupFile);
    const auto outcome = Run({"set-name", "Second"});
    // Done, not failed: the change is in the file by the time the copy goes wrong, and the status
    // tells of the change.
    EXPECT_EQ(outcome.status, kDone);
    EXPECT_EQ(outcome.out, "multiplayer name set to Second\n");
    // Only the start is compared; the system's reason after the path is left open. The warning
    // carries the path of the backup, not of the config.
    EXPECT_TRUE(
        outcome.err.starts_with("sof2name: warning: the change was made, but the copy of the file as it was, "
                                "which the first change keeps, was not:\nsof2name: error: not an ordinary file\n"
                                "sof2name: " +
                                DisplayPath(backupFile) + "\n"))
        << outcome.err;
    EXPECT_EQ(ReadBytes(configFile), "seta name \"Second\"\r\n");
    EXPECT_TRUE(fs::is_directory(backupFile));
}

TEST_F(CommandsTest, AmongSeveralInstallationsAWriteTakesTheOneChosenOrAsks) {
    // A second installation with a folder and a registry of its own. C:\Games\SOF2 is the same
    // Windows path as the first one has, so the two differ only in the place they belong to.
    TempFolder other;
    fs::create_directories(other / "Games" / "SOF2" / "base" / "mp");
    const fs::path otherFile = other / "Games" / "SOF2" / "base" / "mp" / "sof2mp.cfg";
    MemoryRegistry otherKeys;
    otherKeys.WriteRegString(GogGameKey(), kGogPathValue, "C:\\Games\\SOF2");
    // Added at the end, so the installation of the fixture stays the first found. Reads depend on
    // this below.
    host.places.push_back(PlaceOf(otherKeys, other.path(), "Lutris"));
    const std::string first = "seta name \"A\"\r\nbind F5 \"say first\"\r\n";
    WriteBytes(configFile, first);
    WriteBytes(otherFile, "seta name \"B\"\r\nbind F5 \"say second\"\r\n");

    // Nothing has been chosen yet. A guess could change the wrong game's file, so a write asks
    // instead.
    const auto asked = Run({"set-name", "New"});
    // A usage error, because the player can settle it with an option; no file was at fault.
    EXPECT_EQ(asked.status, kUsage);
    EXPECT_TRUE(
        asked.err.starts_with("sof2name: SOF2 is installed more than once, and none was chosen in the windows: give "
                              "--config FILE or --prefix DIR. Found:\n"))
        << asked.err;
    // Only the advice differs here: --prefix is not offered where there are no Wine prefixes.
    host.system = CommandSystem::Windows;
    const auto askedOnWindows = Run({"set-name", "New"});
    EXPECT_TRUE(askedOnWindows.err.starts_with(
        "sof2name: SOF2 is installed more than once, and none was chosen in the windows: give --config FILE. "
        "Found:\n"))
        << askedOnWindows.err;
    // Set back, because the rest of the test is about the Linux wording again.
    host.system = CommandSystem::Linux;
    EXPECT_NE(asked.err.find("\tC:\\Games\\SOF2\\base\\mp\tLutris\tGOG edition"), std::string::npos) << asked.err;
    // Neither file was touched while the question was open.
    EXPECT_EQ(ReadBytes(configFile), first);
    EXPECT_EQ(ReadBytes(otherFile), "seta name \"B\"\r\nbind F5 \"say second\"\r\n");
    // A read takes the first found.
    EXPECT_EQ(Run({"binds"}).out, "global: first bind: F5\n");
    const auto where = Run({"where"});
    // With no choice made, the list keeps the order in which the places were searched.
    EXPECT_TRUE(where.out.find("Retail edition") < where.out.find("GOG edition")) << where.out;

    // The windows' choice, kept in the player's registry.
    RememberInstallation(host.user, {host.places[1], *ReadInstallRecord(otherKeys)});
    // The same command that was refused before: now it goes to the chosen file, and the first one
    // keeps its bytes.
    EXPECT_EQ(Run({"set-name", "New"}).status, kDone);
    EXPECT_EQ(ReadBytes(otherFile), "seta name \"New\"\r\nbind F5 \"say second\"\r\n");
    EXPECT_EQ(ReadBytes(configFile), first);
    // Reads follow the choice as well, so a list shows the file that a write would change.
    EXPECT_EQ(Run({"binds"}).out, "global: second bind: F5\n");
    const auto chosenFirst = Run({"where"});
    EXPECT_EQ(chosenFirst.status, kDone);
    // First the folder to cd into, then as Windows names it, the launcher and the row.
    const std::string otherFolder = DisplayPath(ResolvedPath(otherFile.parent_path()));
    // The chosen installation has moved to the top, so a script may take the first row. E2 80 94
    // is a long dash in UTF-8.
    EXPECT_TRUE(chosenFirst.out.starts_with(otherFolder +
                                            "\tC:\\Games\\SOF2\\base\\mp\tLutris\tGOG edition \xE2\x80\x94 Lutris "
                                            "\xE2\x80\x94 "))
        << chosenFirst.out;
    // The line break in front makes sure that this is the start of a later row and not text inside
    // the first.
    EXPECT_NE(chosenFirst.out.find('\n' + DisplayPath(ResolvedPath(mp)) +
                                   "\tC:\\Games\\SOF2\\base\\mp\tWine\tRetail edition \xE2\x80\x94 Wine \xE2\x80\x94 "),
              std::string::npos)
        << chosenFirst.out;
}

TEST_F(CommandsTest, PrefixIsHandedToTheSystemOrRefusedWhereThereAreNone) {
    // An empty file is enough for binds: it has nothing to list and still ends as done.
    WriteBytes(configFile, "");
    EXPECT_EQ(Run({"binds", "--prefix", "/games/prefix"}).status, kDone);
    EXPECT_EQ(Run({"binds", "--prefix=/other"}).status, kDone);
    // Joined with "=", a value may begin with "-".
    EXPECT_EQ(Run({"binds", "--prefix=-odd"}).status, kDone);
    // In the order of the runs and exactly as given. "--prefix=" takes what follows as it stands,
    // which is the way to give a folder whose name begins with a dash.
    EXPECT_EQ(host.prefixesUsed, (std::vector<fs::path>{"/games/prefix", "/other", "-odd"}));
    // Each is where the game is looked for, as a value, not through the environment.
    EXPECT_EQ(host.placesPrefixes,
              (std::vector<std::optional<fs::path>>{fs::path("/games/prefix"), fs::path("/other"), fs::path("-odd")}));

    // The host cannot use the folder and says why; the command puts its own words and the value as
    // typed in front of the reason.
    host.prefixRefused = "the current folder cannot be found";
    const auto refused = Run({"set-name", "New", "--prefix", "games"});
    // A failure and not a usage error: the option was written correctly, but the folder could not
    // be used.
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "sof2name: --prefix games: the current folder cannot be found\n");
    EXPECT_EQ(ReadBytes(configFile), "");

    // Cleared so that the check at the end speaks of the run on Windows alone.
    host.prefixesUsed.clear();
    host.system = CommandSystem::Windows;
    const auto outcome = Run({"set-name", "New", "--prefix", "/games/prefix"});
    // On Windows the option itself is wrong, whatever its value, so this is a usage error with the
    // usage after it.
    EXPECT_EQ(outcome.status, kUsage);
    // The full text once, where the other tests compare only its first line. The last line offers
    // --config alone, as --prefix would be refused. A new command or option has to be added here
    // too.
    EXPECT_EQ(outcome.err,
              "sof2name: --prefix is for Wine prefixes, and there are none here\n"
              "usage: sof2name set-name NAME [--force | --when-game-quits]\n"
              "       sof2name name\n"
              "       sof2name bind KEY MESSAGE [--team] [--replace] [--force | --when-game-quits]\n"
              "       sof2name unbind KEY [--force | --when-game-quits]\n"
              "       sof2name binds [--tsv]\n"
              "       sof2name history\n"
              "       sof2name restore N [--force | --when-game-quits]\n"
              "       sof2name waiting | drop N\n"
              "       sof2name where\n"
              "       sof2name take-key KEY [--replace] [--force | --when-game-quits]\n"
              "       sof2name names | add-name NAME | remove-name N | move-name N PLACE\n"
              "       sof2name name-key N KEY | names-key KEY [--replace] [--force | --when-game-quits]\n"
              "  with --config FILE; sof2name --help tells more\n");
    // The option was refused before the host was asked about the folder.
    EXPECT_TRUE(host.prefixesUsed.empty());
    EXPECT_EQ(ReadBytes(configFile), "");
}

}  // namespace
}  // namespace sof2
