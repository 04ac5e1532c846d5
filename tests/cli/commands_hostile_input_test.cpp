// SPDX-License-Identifier: MIT
// What a script passes, a player pastes or a second writer does at the same
// moment, through the command line on files in memory: the status, the words
// and the file's bytes afterwards.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "support/fixed_places.h"
#include "support/memory_files.h"
#include "support/memory_registry.h"
#include "support/test_command_host.h"

namespace sof2 {
namespace {

namespace fs = std::filesystem;

// The path is relative and serves as a key in the in-memory files, so no test here needs such a
// folder on disk. The constants below build on each other from the top down: kShown needs kFile,
// and kNoSuchFile needs kShown, so their order must stay.
const fs::path kFile = fs::path("game") / "sof2mp.cfg";
const std::string kShown = DisplayPath(kFile);

// The command line on files in memory.
class MemoryHost : public test::TestCommandHost {
public:
    // The member declared below hides the base's pointer of the same name, hence the qualified
    // name. The pointer leads to this object's own member: what a test puts into host.files is
    // what the command reads, and a copied host would still point at the first one's files.
    MemoryHost() { TestCommandHost::files = &files; }
    test::MemoryFiles files;
};

// Gives the shared runner the one path these tests use. A test that needs another spelling of the
// path calls RunCommandLine itself.
test::CommandOutcome RunOnFile(MemoryHost& host, const std::vector<std::string>& words) {
    return test::RunOnFile(host, words, kFile);
}

// Both lines end in CR LF, as the commands write them, so a change to one line leaves the other
// byte for byte the same, and an added bind is simply kOld with a line after it.
constexpr char kOld[] = "seta name \"Old\"\r\nbind F5 \"say hi\"\r\n";
// The end of a sentence: a case puts the program's name and the quoted key in front of it.
const std::string kNotAKey =
    " is not a key: a key is one character other than a blank, a double quote or a semicolon, or a key name the "
    "game knows, such as F1, KP_5 or MOUSE2 (the key-name reference lists them). Nothing was written.\n";
// Follows the words that say which character was found, such as "the name holds a double quote".
const std::string kCommands =
    ", which sof2mp.cfg cannot hold: it would end the line's quotes, and the rest would run "
    "as console commands. Nothing was written.\n";
// The game runs 1,023 bytes of a line as one command and the rest as more.
std::string CutAt(const char* what, std::size_t bytes) {
    // The count is the line without its CR LF. For KP_END and a message of 1100 x's with ";quit"
    // after them it is 18 + 1105 = 1123.
    return std::string("sof2name: the ") + what + " makes its line in sof2mp.cfg " + std::to_string(bytes) +
           " bytes long, and the game runs at most 1023 bytes of a line as one command: the rest would run as "
           "console commands. Nothing was written.\n";
}
// The same words for a change and for a list, because a missing file stops both at the read.
const std::string kNoSuchFile = "sof2name: error: could not read the file\nsof2name: " + kShown +
                                "\nsof2name: There is no such file.\nsof2name: Nothing was changed.\n";
// `bind KP_END "say ` and the closing quote: 18 bytes around the message.
const std::string kLongestMessage(1023 - 18, 'x');
// `seta name "` and the closing quote: 12 bytes around the name.
const std::string kLongestName(1023 - 12, 'n');

TEST(HostileInput, TheCommandLineRefusesWhatTheFileCannotHoldAndWritesOnlyWhatItSays) {
    // An empty "before" means there is no file at the start, and an empty "after" that the command
    // must not have made one. That differs from an empty string, which would be a file of no
    // bytes.
    struct Case {
        const char* what;
        std::vector<std::string> words;
        std::optional<std::string> before;
        int status;
        std::string out;
        std::string err;
        std::optional<std::string> after;
    };
    // The NUL case gives its length, 3, because a string made from the bare literal would stop at
    // the NUL. C0 80 and C0 8A are two-byte spellings of NUL and LF that UTF-8 forbids, so they
    // are refused as bad text, not as line breaks. The longest message fits exactly with "say";
    // "say_team" is 5 bytes longer, which gives 1028. At exactly 1,023 bytes the line is written,
    // and the server's shorter limit is only a warning.
    const Case cases[] = {
        {"a quote that would end the line's quotes",
         {"set-name", "x\";unbindall;\""},
         kOld,
         kUsage,
         "",
         "sof2name: the name holds a double quote" + kCommands,
         kOld},
        {"a line feed that would start a line of its own",
         {"set-name", "x\nbind F12 \"quit\""},
         kOld,
         kUsage,
         "",
         "sof2name: the name holds a line break (LF)" + kCommands,
         kOld},
        {"a lone CR",
         {"set-name", "x\ry"},
         kOld,
         kUsage,
         "",
         "sof2name: the name holds a line break (CR)" + kCommands,
         kOld},
        {"a NUL",
         {"set-name", std::string("x\0y", 3)},
         kOld,
         kUsage,
         "",
         "sof2name: the name holds a NUL character" + kCommands,
         kOld},
        {"an overlong NUL",
         {"set-name", "x\xC0\x80"},
         kOld,
         kUsage,
         "",
         "sof2name: the name is not valid UTF-8 text. Nothing was written.\n",
         kOld},
        {"an overlong line feed",
         {"bind", "F6", "x\xC0\x8A"},
         kOld,
         kUsage,
         "",
         "sof2name: the message is not valid UTF-8 text. Nothing was written.\n",
         kOld},
        {"a character the code page lacks",
         {"set-name", "\xE5\xAD\x97"},
         kOld,
         kUsage,
         "",
         "sof2name: the name holds \"\xE5\xAD\x97\" (U+5B57), which the game's code page, Windows-1252, lacks. "
         "Nothing was written.\n",
         kOld},
        {"a key with a blank and a command",
         {"bind", "F1 \"quit\"; bind F2", "hi"},
         kOld,
         kUsage,
         "",
         "sof2name: 'F1 \"quit\"; bind F2'" + kNotAKey,
         kOld},
        {"a message whose line the game would cut, its tail a command",
         {"bind", "KP_END", std::string(1100, 'x') + ";quit"},
         kOld,
         kUsage,
         "",
         CutAt("message", 1123),
         kOld},
        {"a message one byte past the line's end",
         {"bind", "KP_END", kLongestMessage + "x"},
         kOld,
         kUsage,
         "",
         CutAt("message", 1024),
         kOld},
        {"the team's longer line",
         {"bind", "KP_END", kLongestMessage, "--team"},
         kOld,
         kUsage,
         "",
         CutAt("message", 1028),
         kOld},
        {"a message whose line is 1,023 bytes",
         {"bind", "KP_END", kLongestMessage},
         kOld,
         kDone,
         "global message: '" + kLongestMessage + "' was bound to KP_END\n",
         "sof2name: warning: 1005 bytes: the server cuts messages at 150\n",
         std::string(kOld) + "bind KP_END \"say " + kLongestMessage + "\"\r\n"},
        {"a name one byte past the line's end",
         {"set-name", kLongestName + "n"},
         kOld,
         kUsage,
         "",
         CutAt("name", 1024),
         kOld},
        {"a name whose line is 1,023 bytes",
         {"set-name", kLongestName},
         kOld,
         kDone,
         "multiplayer name set to " + kLongestName + "\n",
         "sof2name: warning: 1011 bytes: the server cuts the name at 35\n",
         "seta name \"" + kLongestName + "\"\r\nbind F5 \"say hi\"\r\n"},
        {"a key with a quote", {"bind", "F1\"", "hi"}, kOld, kUsage, "", "sof2name: 'F1\"'" + kNotAKey, kOld},
        {"a key with a semicolon", {"bind", "F1;", "hi"}, kOld, kUsage, "", "sof2name: 'F1;'" + kNotAKey, kOld},
        {"F1 is not F10, F11, F12 nor a message that mentions it",
         {"bind", "F1", "gg", "--replace"},
         "bind F10 \"a\"\r\nbind F11 \"b\"\r\nbind F12 \"c\"\r\nbind F9 \"say use bind f1 now\"\r\n",
         kDone,
         "global message: 'gg' was bound to F1\n",
         "",
         "bind F10 \"a\"\r\nbind F11 \"b\"\r\nbind F12 \"c\"\r\nbind F9 \"say use bind f1 now\"\r\nbind F1 \"say "
         "gg\"\r\n"},
        {"no name line: one is added, and said",
         {"set-name", "New"},
         "bind F5 \"say hi\"\r\n",
         kDone,
         "multiplayer name set to New\n\nThe file had no name line: one was added at its end.\n",
         "",
         "bind F5 \"say hi\"\r\nseta name \"New\"\r\n"},
        {"a --config file that is not there is a mistyped name",
         {"set-name", "New"},
         std::nullopt,
         kFailed,
         "",
         kNoSuchFile,
         std::nullopt},
        {"the same for a bind", {"bind", "F5", "gg"}, std::nullopt, kFailed, "", kNoSuchFile, std::nullopt},
        {"and for a list, never an empty one", {"binds"}, std::nullopt, kFailed, "", kNoSuchFile, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new host for each case, so no file or count is left over from the one before.
        MemoryHost host;
        if (c.before) host.files.files[kFile] = *c.before;
        const auto outcome = RunOnFile(host, c.words);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
        const auto file = host.files.files.find(kFile);
        // The lookup above uses find because operator[] would create the missing entry, and a file
        // that must stay missing would then seem to exist.
        EXPECT_EQ(file == host.files.files.end() ? std::nullopt : std::optional(file->second), c.after);
        // Checked for the cases that write as well as for the refused ones.
        EXPECT_EQ(host.files.replacesUnlocked, 0);
    }
}

// "sof2mp.cfg/" names no file: cleaned up, it would name the file beside,
// which the load would take for missing and the save would empty.
TEST(HostileInput, APathBelowAFileIsAnErrorNeverAMissingFile) {
    for (const std::string tail : {"/", "/."}) {
        SCOPED_TRACE(tail);
        MemoryHost host;
        host.files.files[kFile] = kOld;
        std::ostringstream out;
        std::ostringstream err;
        // Joined as text, so the command gets the tail just as it would be typed.
        const std::string path = kFile.string() + tail;
        EXPECT_EQ(RunCommandLine({"set-name", "New", "--config", path}, host, out, err), kFailed);
        // The message names the path with its tail, as it was given, and not the file beside it.
        EXPECT_EQ(err.str(),
                  "sof2name: error: not an ordinary file\nsof2name: " + DisplayPath(path) +
                      "\nsof2name: A part of this path that should be a folder is a file.\nsof2name: Nothing was "
                      "written.\n");
        EXPECT_EQ(host.files.files.at(kFile), kOld);
        // One entry still: no second file was made under the spelling with the tail.
        EXPECT_EQ(host.files.files.size(), 1u);
    }
}

// Another program (the game) writes the file between a command's read and
// its replace: the command reads again and passes again, so both changes
// stay. One that never stops writing is not waited for for ever.
TEST(HostileInput, AWriteBetweenReadAndReplaceIsReadAgain) {
    MemoryHost host;
    host.files.files[kFile] = kOld;
    int writes = 0;
    // The hook runs after the command has read the file. It writes the first time only, so the
    // first replace finds other bytes than were read and the second goes through.
    host.files.beforeReplace = [&] {
        if (writes++ == 0) host.files.files[kFile] += "seta by_the_game \"1\"\r\n";
    };
    const auto outcome = RunOnFile(host, {"bind", "F6", "gg"});
    EXPECT_EQ(outcome.status, kDone);
    // The game's line stands before the bind, which shows that the bind was added to the text read
    // the second time. The first attempt's text, kOld with the bind, would have lost that line.
    EXPECT_EQ(host.files.files.at(kFile), std::string(kOld) + "seta by_the_game \"1\"\r\nbind F6 \"say gg\"\r\n");

    // Now the file changes before each replace, so no attempt can match what was read, and the
    // command has to give up by itself.
    host.files.beforeReplace = [&] { host.files.files[kFile] += "seta again \"1\"\r\n"; };
    const auto endless = RunOnFile(host, {"set-name", "New"});
    EXPECT_EQ(endless.status, kFailed);
    EXPECT_EQ(endless.out, "");
    EXPECT_NE(endless.err.find("kept changing the file"), std::string::npos) << endless.err;
    // The whole file is not compared, because the number of lines the hook has added depends on
    // how often the command tried.
    EXPECT_EQ(host.files.files.at(kFile).find("seta name \"New\""), std::string::npos);
}

TEST(HostileInput, ALockKeptByAnotherOfOursIsReportedAndNothingWritten) {
    MemoryHost host;
    host.files.files[kFile] = kOld;
    // Stands for a second sof2name that holds the lock for longer than the command will wait.
    host.files.lockBusy = true;
    const auto outcome = RunOnFile(host, {"set-name", "New"});
    EXPECT_EQ(outcome.status, kFailed);
    // The words in brackets are the system's own text for the error, added after the explanation
    // for the player.
    EXPECT_EQ(outcome.err,
              "sof2name: error: could not write the file\nsof2name: " + kShown +
                  "\nsof2name: Another sof2name is changing this file and did not finish in time. Try "
                  "again in a moment. (Resource temporarily unavailable)\nsof2name: Nothing was changed.\n");
    EXPECT_EQ(host.files.files.at(kFile), kOld);
}

}  // namespace
}  // namespace sof2
