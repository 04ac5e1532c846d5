// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "forms/program.h"
#include "launchers/game_keys.h"
#include "platform/files.h"
#include "platform/resolved_path.h"
#include "startup/installations.h"
#include "support/fixed_places.h"
#include "support/game_running.h"
#include "support/memory_registry.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/unreadable_file.h"

namespace sof2 {
namespace {

using test::MemoryRegistry;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
namespace fs = std::filesystem;

// The folder of the fixture's mp as the registry's Windows path leads to it; a place's toNative
// turns it into the real folder.
constexpr char kConfigDir[] = "C:\\Games\\SOF2\\base\\mp";

// What one command leaves behind. The two streams are kept apart so that a test can tell a result
// on standard output from a complaint on standard error.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The system as a command sees it, set by the test.
class TestHost : public CommandHost {
public:
    // Read anew at each call of Places, so a test may add or clear installations between two
    // commands.
    std::vector<GamePlace> places;
    // The player's own registry, separate from the one of each place; the installation chosen in
    // the windows is remembered here. It lasts from one command to the next within a test.
    MemoryRegistry user;
    bool running = false;
    // The answer UsePrefix gives; false plays a system that has no Wine prefixes.
    bool prefixes = true;
    std::vector<fs::path> prefixesUsed;

    std::unique_ptr<GamePlaces> Places() override { return std::make_unique<test::FixedPlaces>(places); }
    bool UsePrefix(const fs::path& prefix) override {
        // Noted before answering, so the list also tells whether a command got as far as asking
        // for a prefix.
        prefixesUsed.push_back(prefix);
        return prefixes;
    }
    Registry& User() override { return user; }
    bool GameRunning() override { return running; }
    // These are the real files of the system, so commands do write to disk; the tests keep them
    // inside temporary folders.
    FileSystem& Files() override { return SystemFiles(); }
};

// The game at C:\Games\SOF2 in a folder of the test's, on every system.
class CommandsTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, and the paths below are built from
    // this one, so it has to stay first.
    TempFolder folder;
    fs::path mp = folder / "Games" / "SOF2" / "base" / "mp";
    fs::path configFile = mp / "sof2mp.cfg";
    fs::path backupFile = mp / "sof2mp.cfg_old";
    MemoryRegistry keys;
    TestHost host;

    // Makes one retail installation whose folder exists but holds no configuration file yet; each
    // test writes the bytes it needs. The registry names the folder the Windows way, and the
    // place's conversion leads it to the temporary folder.
    void SetUp() override {
        fs::create_directories(mp);
        keys.WriteRegString(kFullGameKey, kInstallPathValue, "C:\\Games\\SOF2");
        host.places = {PlaceOf(keys, folder.path(), "Wine")};
    }

    // Drive C: of a place is the folder given.
    static GamePlace PlaceOf(Registry& registry, const fs::path& root, const std::string& launcher) {
        // The conversion keeps its own copy of root, since it is called long after this function
        // has returned. A path that is not on C: gives no native path, which is how a test gets a
        // game folder that this system cannot reach.
        return {launcher, root, test::Lent(registry), [root](const std::string& text) -> std::optional<fs::path> {
                    if (!text.starts_with("C:\\")) return std::nullopt;
                    fs::path path = root;
                    std::string rest = text.substr(3);
                    // Takes one folder name per round and cuts it off together with its backslash.
                    // For "Games\SOF2\base\mp\sof2mp.cfg" four rounds append Games, SOF2, base and
                    // mp, and the file name is left for the return. Working name by name keeps
                    // backslashes out of the native path, where they would not separate folders on
                    // every system.
                    for (std::size_t at; (at = rest.find('\\')) != std::string::npos; rest.erase(0, at + 1))
                        path /= rest.substr(0, at);
                    return path / rest;
                }};
    }

    // The streams are new for each command, while host, registries and files carry over, so a test
    // can run several commands in a row and look at each result alone.
    Outcome Run(std::vector<std::string> words) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCommandLine(words, host, out, err);
        return {status, out.str(), err.str()};
    }
};

// The usage printed after an error begins with the set-name line; the full help asked for with
// --help has a different first line.
const char kUsageStart[] = "usage: sof2name set-name NAME [--force]\n";

// Wrong words are found before anything is done: status 2 by way of kUsage, nothing on standard
// output, and the complaint followed by the usage on standard error.
TEST_F(CommandsTest, UsageErrorsGiveTwoAndTheUsageAndWriteNothing) {
    struct Case {
        std::vector<std::string> words;
        std::string said;
    };
    // Options may stand before the command, so "--force" alone is a known option with a command
    // missing, not an unknown command. "--config=" has its equals sign but an empty value, and
    // counts as having none. An option that another command takes gets its own message instead of
    // being called unknown.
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
        {{"set-name", "a", "--replace"}, "--replace is for bind only"},
        {{"binds", "--force"}, "--force is for set-name and bind only"},
        {{"set-name", "a", "--prefix"}, "--prefix needs a value"},
        {{"set-name", "a", "--config="}, "--config needs a file"},
        {{"set-name", "a", "--prefix", "p", "--config", "c"}, "--prefix and --config exclude each other"},
        {{"where", "--config", "c"}, "where looks for the game: --config is not for it"},
        {{"where", "--tsv"}, "--tsv is for binds only"},
        {{"set-name", "a", "--tsv"}, "--tsv is for binds only"},
    };
    WriteBytes(configFile, "seta name \"Old\"\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.empty() ? std::string() : c.words[0] + " ... " + c.said);
        const auto outcome = Run(c.words);
        EXPECT_EQ(outcome.status, kUsage);
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(outcome.err.starts_with("sof2name: " + c.said + '\n' + kUsageStart)) << outcome.err;
        EXPECT_EQ(ReadBytes(configFile), "seta name \"Old\"\r\n");
    }
    // One case does give --prefix with a value, next to --config; the pair is refused before the
    // system is asked to use the prefix.
    EXPECT_TRUE(host.prefixesUsed.empty());
}

TEST_F(CommandsTest, HelpAndVersionGoToStandardOutput) {
    // The help wins over the command it stands beside: no list of binds is printed, and the
    // missing configuration file does not matter.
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
    // "sof2name " takes up positions 0 to 8, so the search starts at 9, where just digits, dots
    // and the line end may follow.
    EXPECT_EQ(version.out.find_first_not_of("0123456789.\n", 9), std::string::npos) << version.out;
}

TEST_F(CommandsTest, SetNameWritesTheNameLineAndConfirms) {
    // The bind line quotes "seta name" and has to survive, so the name line cannot be found by
    // searching for that text anywhere in a line. The bare LF ends become CRLF, even on lines that
    // are otherwise unchanged.
    WriteBytes(configFile, "seta name \"Old\"\nbind F9 \"seta name Bob\"\r\nseta rate 25000\n");
    // UTF-8 on the command line, the game's bytes in the file, as from the name box.
    const auto outcome = Run({"set-name", "^1B\xC3\xB6\x01"});
    // The letter given as C3 B6 is one byte, F6, in the file, while the confirmation prints the
    // UTF-8 form again. The control byte 01 is kept in both.
    EXPECT_EQ(outcome.status, kDone);
    EXPECT_EQ(outcome.out, "multiplayer name set to ^1B\xC3\xB6\x01\n");
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(ReadBytes(configFile), "seta name \"^1B\xF6\x01\"\r\nbind F9 \"seta name Bob\"\r\nseta rate 25000\r\n");
}

TEST_F(CommandsTest, AfterTwoDashesANameMayBeginWithADash) {
    WriteBytes(configFile, "seta name \"Old\"\r\n");
    // Without the two dashes a word that begins with a dash is taken for an option, as "-x" is in
    // the usage test.
    const auto outcome = Run({"set-name", "--", "-=Clan=-"});
    EXPECT_EQ(outcome.status, kDone);
    EXPECT_EQ(ReadBytes(configFile), "seta name \"-=Clan=-\"\r\n");
}

// The refusal has its own status, kRefused, apart from wrong usage and from failure, and comes
// without a question since a command has nobody to ask. The same words with --force then write.
TEST_F(CommandsTest, WhileTheGameRunsAWriteIsRefusedUnlessForced) {
    struct Case {
        std::vector<std::string> words;
        std::string written;
    };
    const Case cases[] = {
        {{"set-name", "New"}, "seta name \"New\"\r\n"},
        {{"bind", "F5", "gg"}, "seta name \"Old\"\r\nbind F5 \"say gg\"\r\n"},
    };
    // The bare LF shows that a refused command does not even rewrite the line ends; the forced one
    // turns it into CRLF.
    const std::string old = "seta name \"Old\"\n";
    host.running = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[0]);
        WriteBytes(configFile, old);
        const auto refused = Run(c.words);
        EXPECT_EQ(refused.status, kRefused);
        EXPECT_EQ(refused.out, "");
        // The options' words, not a question that nobody was asked.
        EXPECT_EQ(refused.err,
                  "SOF2 is running: it rewrites sof2mp.cfg when a setting changes and when it quits, so this change "
                  "may be lost. Nothing was written; --force writes all the same.\n");
        EXPECT_EQ(ReadBytes(configFile), old);

        // The option goes after the arguments here, which is as good a place for it as before
        // them.
        auto forced = c.words;
        forced.push_back("--force");
        EXPECT_EQ(Run(forced).status, kDone);
        EXPECT_EQ(ReadBytes(configFile), c.written);
    }
}

// The command compares the whole key, ignoring case: F1 leaves a bind of F10 alone, whereas
// BindPass, which the windows' prompts lead to, takes "bind F10" for a match. A key already bound
// is refused unless --replace is given, in place of the question a window would ask.
TEST_F(CommandsTest, BindWritesTheLineAsTheWindowsDoForNOrY) {
    struct Case {
        std::vector<std::string> words;
        std::string file;
        int status;
        std::string written;
        std::string out;
        std::string err;
    };
    // Two lines bind the same key, in different case and one of them for the team. With --replace
    // both become the new global bind and each is confirmed; without it the refusal counts 2 lines
    // and leaves the bare LF ends as they are.
    const std::string bound = "bind f5 \"say hi\"\nseta x 1\nbind F5 \"say_team yo\"\n";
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
         "F5 is bound already, by 2 lines of the file. Nothing was written; --replace replaces every line that "
         "binds it.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[1] + ' ' + c.words[2]);
        WriteBytes(configFile, c.file);
        const auto outcome = Run(c.words);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(ReadBytes(configFile), c.written);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
}

// The list of binds on the command line has to equal what the window's viewer shows, so the
// expected text is taken from the program itself instead of being written out here.
TEST_F(CommandsTest, BindsPrintsTheViewersItemsGlobalThenTeam) {
    WriteBytes(configFile,
               "bind F5 \"say_team gg\"\r\n"
               "bind F6 \"say essay\"\r\n"
               "bind F7 \"say go team\"\r\n"
               "bind F8 \"say_Team gg\"\r\n"
               "bind  F9 \"say hi\"\r\n"
               "echo say\r\n"
               "bind KP_* \"say ^1caf\xE9\x01\"\r\n"
               "seta name \"x\"\r\n");
    const auto outcome = Run({"binds"});

    test::RecordingShell shell;
    test::ScriptedDialogs dialogs;
    Program program(shell, dialogs, test::GameNotRunning);
    // The program is built on the shell and the shell points back to the program, so this link can
    // be set just after both exist, and before a control is run.
    shell.program = &program;
    program.UseInstallation(kConfigDir, host.places[0].toNative);
    // The control is found by its action, so the test does not depend on where the button stands
    // in the layout.
    for (const auto& control : program.layout(WindowId::Main).controls)
        if (control.action == Action::ViewBinds) program.Run(WindowId::Main, control);
    // All global items come first and then the team ones, whatever their order in the file.
    std::string viewer;
    for (const auto& item : shell.global) viewer += item + '\n';
    for (const auto& item : shell.team) viewer += item + '\n';

    // Fixed counts keep the comparison below from passing on two empty lists.
    EXPECT_EQ(shell.global.size(), 6u);
    EXPECT_EQ(shell.team.size(), 2u);
    EXPECT_EQ(outcome.status, kDone);
    EXPECT_EQ(outcome.out, viewer);
    EXPECT_EQ(outcome.err, "");

    // For scripts: the same items, each as its kind, key and message.
    const auto tsv = Run({"binds", "--tsv"});
    EXPECT_EQ(tsv.status, kDone);
    // Puts each tabbed line back into the viewer's form. "team\tF5\tgg" has its tabs at 4 and 7:
    // the kind is the first 4 characters, the key the 7 - 4 - 1 = 2 after the first tab, the
    // message all that follows the second, giving "team: gg bind: F5".
    std::string joinedAgain;
    std::istringstream lines(tsv.out);
    for (std::string line; std::getline(lines, line);) {
        const auto tab = line.find('\t');
        const auto secondTab = line.find('\t', tab + 1);
        // This also catches a line with no tab at all: tab + 1 then wraps round to 0, and the
        // second search finds nothing either. The cuts below rely on both positions.
        ASSERT_NE(secondTab, std::string::npos) << line;
        joinedAgain += line.substr(0, tab) + ": " + line.substr(secondTab + 1) +
                       " bind: " + line.substr(tab + 1, secondTab - tab - 1) + '\n';
    }
    EXPECT_EQ(joinedAgain, viewer);
}

// In the plain form a message that itself holds " bind: " cannot be told from the key that follows
// it. The tabbed form puts the message last, so a reader that splits at the first two tabs gets it
// whole, even when it contains a tab as in the F6 line.
TEST_F(CommandsTest, BindsForScriptsTellsKeyAndMessageApart) {
    WriteBytes(configFile,
               "bind F5 \"say a bind: b\"\r\n"
               "bind F6 \"say_team x\ty\"\r\n"
               "bind KP_* \"say ^1caf\xE9\"\r\n");
    const auto outcome = Run({"binds", "--tsv"});
    EXPECT_EQ(outcome.status, kDone);
    EXPECT_EQ(outcome.out,
              "global\tF5\ta bind: b\n"
              "global\tKP_*\t^1caf\xC3\xA9\n"
              "team\tF6\tx\ty\n");
    EXPECT_EQ(Run({"binds"}).out,
              "global: a bind: b bind: F5\nglobal: ^1caf\xC3\xA9 bind: KP_*\nteam: x\ty bind: F6\n");
}

// Reading and writing commands fail alike here: a file that exists but cannot be read is an error
// for binds too, not an empty list, and a write must not replace it.
TEST_F(CommandsTest, AFileThatCannotBeReadGivesOneAndTheWindowsWords) {
    struct Case {
        std::vector<std::string> words;
    };
    const Case cases[] = {{{"set-name", "New"}}, {{"bind", "F5", "gg"}}, {{"binds"}}};
    {
        // Lives in a block of its own, so that it is gone before the path is removed and reused
        // for a folder below.
        const test::UnreadableFile unreadable(configFile);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.words[0]);
            const auto outcome = Run(c.words);
            EXPECT_EQ(outcome.status, kFailed);
            EXPECT_EQ(outcome.out, "");
            EXPECT_TRUE(outcome.err.starts_with("error: could not read the file\n\n")) << outcome.err;
            EXPECT_TRUE(outcome.err.ends_with("\n\nNothing was changed.\n")) << outcome.err;
            EXPECT_TRUE(unreadable.Untouched());
        }
    }
    // A folder now stands under the file's name. It has to be reported as such and still be there
    // after each command.
    fs::remove(configFile);
    fs::create_directory(configFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[0] + " on a folder");
        const auto outcome = Run(c.words);
        EXPECT_EQ(outcome.status, kFailed);
        EXPECT_TRUE(outcome.err.starts_with("error: not an ordinary file\n\n")) << outcome.err;
        EXPECT_TRUE(fs::is_directory(configFile));
    }
    // The writes failed at the read, before a backup was made.
    EXPECT_FALSE(fs::exists(backupFile));
}

TEST_F(CommandsTest, AGameFolderNotOnThisSystemGivesOne) {
    // Replaces the value from SetUp with a network path. It does not begin with C:\, so the
    // place's conversion yields nothing, and the error names the file by its Windows path because
    // there is no native one to show.
    keys.WriteRegString(kFullGameKey, kInstallPathValue, "\\\\server\\SOF2");
    const auto outcome = Run({"set-name", "New"});
    EXPECT_EQ(outcome.status, kFailed);
    EXPECT_EQ(outcome.err,
              "error: the game's folder is not on this system\n\n\\\\server\\SOF2\\base\\mp\\sof2mp.cfg\n");
}

// With no installation found, each command that has to look for the game fails, and the message
// lists where it looked. A file given with --config takes that search out of the way.
TEST_F(CommandsTest, NoGameGivesOneAndConfigNeedsNone) {
    host.places.clear();
    for (const auto& words : {std::vector<std::string>{"set-name", "New"}, {"binds"}, {"where"}}) {
        const auto outcome = Run(words);
        EXPECT_EQ(outcome.status, kFailed) << words[0];
        EXPECT_EQ(outcome.err, "SOF2 could not be located: looked in the test's places:\n  the test's places\n")
            << words[0];
    }
    const fs::path elsewhere = folder / "given.cfg";
    WriteBytes(elsewhere, "seta name \"Old\"\r\n");
    EXPECT_EQ(Run({"set-name", "New", "--config", elsewhere.string()}).status, kDone);
    EXPECT_EQ(ReadBytes(elsewhere), "seta name \"New\"\r\n");
    // The backup belongs to an installation found through its registry; a file given by hand is
    // changed without leaving one beside it.
    EXPECT_FALSE(fs::exists(folder / "given.cfg_old"));
}

// The backup holds the file as it was before the first write, with its line ends already turned
// into CRLF. The record in the installation's registry marks it as made, so the third name leaves
// "First" in the backup and does not put "Second" there.
TEST_F(CommandsTest, TheFirstWriteKeepsTheOldFileAsTheBackupOnce) {
    WriteBytes(configFile, "seta name \"First\"\n");
    ASSERT_EQ(Run({"set-name", "Second"}).status, kDone);
    EXPECT_EQ(ReadBytes(backupFile), "seta name \"First\"\r\n");
    EXPECT_EQ(keys.ReadRegString(kOwnKey, kBackupRecordValue), "Yes");
    ASSERT_EQ(Run({"set-name", "Third"}).status, kDone);
    EXPECT_EQ(ReadBytes(backupFile), "seta name \"First\"\r\n");
    EXPECT_EQ(ReadBytes(configFile), "seta name \"Third\"\r\n");
}

// Two installations are told apart by the registry key they are found under, retail and GOG, and
// by their launcher, although both name the same Windows folder. Each place has its own drive C:,
// so the native files differ.
TEST_F(CommandsTest, AmongSeveralInstallationsAWriteTakesTheOneChosenOrAsks) {
    TempFolder other;
    fs::create_directories(other / "Games" / "SOF2" / "base" / "mp");
    const fs::path otherFile = other / "Games" / "SOF2" / "base" / "mp" / "sof2mp.cfg";
    MemoryRegistry otherKeys;
    otherKeys.WriteRegString(GogGameKey(), kGogPathValue, "C:\\Games\\SOF2");
    host.places.push_back(PlaceOf(otherKeys, other.path(), "Lutris"));
    const std::string first = "seta name \"A\"\r\nbind F5 \"say first\"\r\n";
    WriteBytes(configFile, first);
    WriteBytes(otherFile, "seta name \"B\"\r\nbind F5 \"say second\"\r\n");

    // A write does not guess between them: it ends as a usage error that lists what was found, and
    // both files keep their bytes.
    const auto asked = Run({"set-name", "New"});
    EXPECT_EQ(asked.status, kUsage);
    EXPECT_TRUE(
        asked.err.starts_with("SOF2 is installed more than once, and none was chosen in the windows: give "
                              "--config FILE or --prefix DIR. Found:\n"))
        << asked.err;
    EXPECT_NE(asked.err.find("\tC:\\Games\\SOF2\\base\\mp\tLutris\tGOG edition"), std::string::npos) << asked.err;
    EXPECT_EQ(ReadBytes(configFile), first);
    EXPECT_EQ(ReadBytes(otherFile), "seta name \"B\"\r\nbind F5 \"say second\"\r\n");
    // A read takes the first found.
    EXPECT_EQ(Run({"binds"}).out, "global: first bind: F5\n");
    const auto where = Run({"where"});
    // As long as nothing is chosen, the order is that of the places, so the retail one comes
    // first.
    EXPECT_TRUE(where.out.find("Retail edition") < where.out.find("GOG edition")) << where.out;

    // The windows' choice, kept in the player's registry.
    RememberInstallation(host.user, {host.places[1], *ReadInstallRecord(otherKeys)});
    // From here on the remembered choice decides: the write goes to the second file without an
    // option, reading follows it as well, and the first file stays untouched.
    EXPECT_EQ(Run({"set-name", "New"}).status, kDone);
    EXPECT_EQ(ReadBytes(otherFile), "seta name \"New\"\r\nbind F5 \"say second\"\r\n");
    EXPECT_EQ(ReadBytes(configFile), first);
    EXPECT_EQ(Run({"binds"}).out, "global: second bind: F5\n");
    const auto chosenFirst = Run({"where"});
    EXPECT_EQ(chosenFirst.status, kDone);
    // First the folder to cd into, then as Windows names it, the launcher and the row.
    const std::string otherFolder = DisplayPath(ResolvedPath(otherFile.parent_path()));
    // The folder is compared in its resolved form, since the temporary folder may be reached
    // through a link. The bytes E2 80 94 are the dash that separates the parts of the row.
    EXPECT_TRUE(chosenFirst.out.starts_with(otherFolder +
                                            "\tC:\\Games\\SOF2\\base\\mp\tLutris\tGOG edition \xE2\x80\x94 Lutris "
                                            "\xE2\x80\x94 "))
        << chosenFirst.out;
    // The line break in front shows that the installation not chosen starts a later line of the
    // same output, so the choice moves to the top and hides nothing.
    EXPECT_NE(chosenFirst.out.find('\n' + DisplayPath(ResolvedPath(mp)) +
                                   "\tC:\\Games\\SOF2\\base\\mp\tWine\tRetail edition \xE2\x80\x94 Wine \xE2\x80\x94 "),
              std::string::npos)
        << chosenFirst.out;
}

// Both spellings, with a space and with an equals sign, hand the same kind of path to the host, in
// the order of the commands. The empty file makes binds succeed with nothing to list.
TEST_F(CommandsTest, PrefixIsHandedToTheSystemOrRefusedWhereThereAreNone) {
    WriteBytes(configFile, "");
    EXPECT_EQ(Run({"binds", "--prefix", "/games/prefix"}).status, kDone);
    EXPECT_EQ(Run({"binds", "--prefix=/other"}).status, kDone);
    EXPECT_EQ(host.prefixesUsed, (std::vector<fs::path>{"/games/prefix", "/other"}));

    // The option is refused as wrong usage when the host has no prefixes. The command stops there
    // and does not go on with the installation it could have found without it.
    host.prefixes = false;
    const auto outcome = Run({"set-name", "New", "--prefix", "/games/prefix"});
    EXPECT_EQ(outcome.status, kUsage);
    EXPECT_TRUE(outcome.err.starts_with("sof2name: --prefix is for Wine prefixes, and there are none here\n"));
    EXPECT_EQ(ReadBytes(configFile), "");
}

}  // namespace
}  // namespace sof2
