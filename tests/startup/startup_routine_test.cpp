// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

#include "launchers/game_keys.h"
#include "platform/display_folder.h"
#include "platform/files.h"
#include "startup/game_folder.h"
#include "startup/startup_routine.h"
#include "support/fixed_places.h"
#include "support/memory_files.h"
#include "support/memory_registry.h"
#include "support/recording_view.h"
#include "support/refused_replace.h"
#include "support/scoped_environment.h"
#include "support/scripted_dialogs.h"
#include "support/startup_in_a_prefix.h"
#include "support/temp_folder.h"
#include "support/unreadable_file.h"
#include "wine/native_path_wine.h"

namespace sof2 {

using test::MemoryRegistry;
namespace {

using test::ReadBytes;
using test::RecordingView;
using test::ScriptedDialogs;
using test::TempFolder;
using test::WriteBytes;
namespace fs = std::filesystem;

// Drives the startup routine tick by tick and compares the calls its view records, as strings,
// with the whole expected sequence. A successful run finds the game through its registry keys,
// backs up the config file if no record says it was done, shows the main window, hands over the
// config folder and the player's name, and stops the timer. The fixtures cover one prefix, several
// prefixes to choose from, and a folder the player points to. Files and registry values must be in
// place before the tick that reads them, and a routine that has handed over does nothing more.
constexpr char kFullGame[] = "SOFTWARE\\Activision\\Soldier of Fortune II - Double Helix";
constexpr char kTestRelease[] = "SOFTWARE\\Activision\\Soldier of Fortune II - Double Helix MP TEST";
constexpr char kOwnKey[] = "SOFTWARE\\Quorvane";
constexpr char kGogKey[] = "SOFTWARE\\GOG.com\\Games\\1228964594";

// Holds only for a full game installed in C:\Games\SOF2; tests with another folder spell these
// calls out. The name is left out because its call is absent when the file sets none.
const std::vector<std::string> kHandOver = {"slide out", "show main", "config folder C:\\Games\\SOF2\\base\\mp"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    // Takes lists of calls, so a single call needs braces of its own, as in Join({{asked},
    // waiting}).
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

using StartupTest = test::StartupInAPrefix;

TEST_F(StartupTest, FirstStartBacksUpTheFileAndRecordsIt) {
    // The three lines end in a line feed, a lone carriage return and nothing at all. The backup
    // below has \r\n after each, so it is written line by line and is no byte copy.
    WriteBytes(configFile, "seta sensitivity \"5\"\nseta name \"^1Foo\"\rbind F1 \"say hi\"");
    routine.Tick();

    EXPECT_EQ(
        view.calls,
        Join({{"status status: backing-up files", "pause 1", "status status: program loading...please wait", "pause 1"},
              kHandOver,
              {"mpname ^1Foo", "stop timer"}}));
    EXPECT_EQ(ReadBytes(backupFile), "seta sensitivity \"5\"\r\nseta name \"^1Foo\"\r\nbind F1 \"say hi\"\r\n");
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "Yes");
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(StartupTest, LaterStartLeavesTheBackupAlone) {
    registry.WriteRegString(kOwnKey, "MadeBackUp", "Yes");
    // The two files hold different names, so a backup made again would show as "New" in the check
    // below.
    WriteBytes(backupFile, "seta name \"Old\"\r\n");
    WriteBytes(configFile, "seta name \"New\"\r\n");
    routine.Tick();

    EXPECT_EQ(
        view.calls,
        Join({{"status status: program loading...please wait", "pause 1"}, kHandOver, {"mpname New", "stop timer"}}));
    EXPECT_EQ(ReadBytes(backupFile), "seta name \"Old\"\r\n");
}

TEST_F(StartupTest, AnyNonEmptyRecordCountsAsMade) {
    WriteBytes(configFile, "seta name \"x\"\r\n");
    // Only emptiness counts, not what the record says: "No" and "0" also stop the backup, and the
    // single space shows that the text is not trimmed first.
    for (const char* record : {"Yes", "No", "0", " "}) {
        MemoryRegistry registryWithRecord;
        registryWithRecord.WriteRegString(kFullGame, "InstallPath", "C:\\Games\\SOF2");
        registryWithRecord.WriteRegString(kOwnKey, "MadeBackUp", record);
        RecordingView freshView;
        // Each record gets a fresh registry and view, but the config folder is shared, so a backup
        // made in one pass would fail the later ones too.
        StartOn(registryWithRecord, freshView);
        EXPECT_FALSE(fs::exists(backupFile)) << '"' << record << '"';
        EXPECT_EQ(registryWithRecord.ReadRegString(kOwnKey, "MadeBackUp"), record);
    }
}

TEST_F(StartupTest, RecordOfAnotherTypeIsReplacedByTheString) {
    // A DWORD of 1 in little-endian bytes. It is not a string, so it must not count as a record,
    // and the backup is still made.
    registry.SetValue(kOwnKey, "MadeBackUp", {MemoryRegistry::Type::Dword, std::string("\1\0\0\0", 4)});
    WriteBytes(configFile, "seta name \"x\"\n");
    routine.Tick();

    EXPECT_EQ(ReadBytes(backupFile), "seta name \"x\"\r\n");
    const auto* record = registry.FindValue(kOwnKey, "MadeBackUp");
    ASSERT_NE(record, nullptr);
    // The explicit length 4 keeps the terminating null, which belongs to the stored value; without
    // it the string would end after "Yes".
    EXPECT_EQ(*record, (MemoryRegistry::Value{MemoryRegistry::Type::String, std::string("Yes\0", 4)}));
}

TEST_F(StartupTest, ConfigDirComesFromTheGameKeys) {
    struct Case {
        const char* what;
        std::optional<std::string> fullGame;
        std::optional<std::string> testRelease;
        std::optional<std::string> gog;
        std::string configDir;
    };
    // Nullopt leaves the value unwritten, an empty string writes an empty one, and both must let
    // the next key decide: full game, then MP TEST, then GOG. MP TEST leads to demo\mp, the others
    // to base\mp. The suffix is added without looking at the path's end, so "SOF2\" gives two
    // backslashes in a row.
    const Case cases[] = {
        {"full game", "C:\\Games\\SOF2", std::nullopt, std::nullopt, "C:\\Games\\SOF2\\base\\mp"},
        {"both: the full game wins", "C:\\Games\\SOF2", "C:\\Games\\Test", std::nullopt, "C:\\Games\\SOF2\\base\\mp"},
        {"empty full game path: MP TEST next", "", "C:\\Games\\SOF2", std::nullopt, "C:\\Games\\SOF2\\demo\\mp"},
        {"MP TEST only", std::nullopt, "C:\\Games\\SOF2", std::nullopt, "C:\\Games\\SOF2\\demo\\mp"},
        {"text taken unchanged", "C:\\Games\\SOF2\\", std::nullopt, std::nullopt, "C:\\Games\\SOF2\\\\base\\mp"},
        {"GOG edition only", std::nullopt, std::nullopt, "C:\\GOG Games\\SOF2", "C:\\GOG Games\\SOF2\\base\\mp"},
        {"the installer's key before GOG's", "C:\\Games\\SOF2", std::nullopt, "C:\\GOG Games\\SOF2",
         "C:\\Games\\SOF2\\base\\mp"},
        {"MP TEST before GOG", std::nullopt, "C:\\Games\\Test", "C:\\GOG Games\\SOF2", "C:\\Games\\Test\\demo\\mp"},
        {"empty installer's paths: GOG next", "", "", "C:\\GOG Games\\SOF2", "C:\\GOG Games\\SOF2\\base\\mp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRegistry keys;
        keys.WriteRegString(kOwnKey, "MadeBackUp", "Yes");
        if (c.fullGame) keys.WriteRegString(kFullGame, "InstallPath", *c.fullGame);
        if (c.testRelease) keys.WriteRegString(kTestRelease, "InstallPath", *c.testRelease);
        if (c.gog) keys.WriteRegString(kGogKey, "path", *c.gog);
        RecordingView freshView;
        StartOn(keys, freshView);
        // With the backup recorded, the calls are a status, a pause, "slide out" and "show main",
        // which puts the config folder at index 4. The ASSERT keeps that index within the list.
        ASSERT_GE(freshView.calls.size(), 5u);
        EXPECT_EQ(freshView.calls[4], "config folder " + c.configDir);
    }
}

TEST_F(StartupTest, WaitsForTheGameOnEveryTick) {
    registry.DeleteValue(kFullGame, "InstallPath");
    WriteBytes(configFile, "seta name \"Late\"\r\n");
    const std::vector<std::string> notFound = {"status SOF2 could not be located | click to exit",
                                               "not found, looked in the test's places"};

    routine.Tick();
    EXPECT_EQ(view.calls, notFound);
    routine.Tick();
    EXPECT_EQ(view.calls, Join({notFound, notFound}));
    EXPECT_FALSE(fs::exists(backupFile));
    // The record must stay empty while the game is not found, or the backup would be skipped once
    // it is.
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "");

    // The same routine goes on, so the key has to be read anew on each tick, not once at
    // construction.
    registry.WriteRegString(kFullGame, "InstallPath", "C:\\Games\\SOF2");
    routine.Tick();
    EXPECT_EQ(
        view.calls,
        Join({notFound,
              notFound,
              {"status status: backing-up files", "pause 1", "status status: program loading...please wait", "pause 1"},
              kHandOver,
              {"mpname Late", "stop timer"}}));
    EXPECT_EQ(ReadBytes(backupFile), "seta name \"Late\"\r\n");
}

TEST_F(StartupTest, NeverRunsNestedNorAfterTheHandOver) {
    WriteBytes(configFile, "seta name \"x\"\r\n");
    int ticksDuringPauses = 0;
    // A bounded number of ticks, so that a nested run shows in the calls.
    view.duringPause = [&] {
        // Ticks the routine from inside its own pause. Such a tick has to return without a call to
        // the view, since the outer run has not finished.
        if (++ticksDuringPauses <= 4) routine.Tick();
    };
    routine.Tick();
    const auto onceOnly = view.calls;
    // A first start pauses twice, after the backup status and after the loading status. A nested
    // run would pause as well and raise the count.
    EXPECT_EQ(ticksDuringPauses, 2);
    EXPECT_EQ(
        onceOnly,
        Join({{"status status: backing-up files", "pause 1", "status status: program loading...please wait", "pause 1"},
              kHandOver,
              {"mpname x", "stop timer"}}));
    // The view has been told to stop the timer by now, but a tick that still arrives must change
    // nothing.
    routine.Tick();
    EXPECT_EQ(view.calls, onceOnly);
}

TEST_F(StartupTest, NameBoxGetsTheLastSetaName) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::optional<std::string> name;  // none: mpname keeps "Text1"
    };
    // One character after "seta name " is dropped whatever it is, so Foo without quotes gives
    // "oo". Quotes in the rest go too: "Foo" // bar becomes Foo // bar. The match minds letter
    // case. A line that ends after its quote gives an empty name, which is still a call, unlike a
    // file with no match.
    const Case cases[] = {
        {"quoted name", "seta name \"^1Foo\"\r\n", "^1Foo"},
        {"the later line decides", "seta name \"A\"\r\nseta name \"B\"\r\n", "B"},
        {"everything after the quote", "seta name \"Foo\" // bar\r\n", "Foo // bar"},
        {"no quotes", "seta name Foo\r\n", "oo"},
        {"other letter case", "Seta name \"Foo\"\r\n", std::nullopt},
        {"ends after the quote", "seta name \"\r\n", ""},
        {"no match", "seta sensitivity \"5\"\r\n", std::nullopt},
        {"no ConfigFile", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's file, so that the case without a ConfigFile really has none.
        // Removing a file that is not there is no error.
        fs::remove(configFile);
        if (c.file) WriteBytes(configFile, *c.file);
        MemoryRegistry keys;
        keys.WriteRegString(kOwnKey, "MadeBackUp", "Yes");
        keys.WriteRegString(kFullGame, "InstallPath", "C:\\Games\\SOF2");
        RecordingView freshView;
        StartOn(keys, freshView);
        const auto expected =
            c.name ? Join({kHandOver, {"mpname " + *c.name, "stop timer"}}) : Join({kHandOver, {"stop timer"}});
        // Skips the loading status and its pause, which come first in every case because the
        // backup is already recorded.
        EXPECT_EQ(std::vector(freshView.calls.begin() + 2, freshView.calls.end()), expected);
    }
}

TEST_F(StartupTest, FirstStartWithoutConfigFileLeavesAnEmptyBackup) {
    // No ConfigFile exists at this point. That counts as a backup of nothing: the empty file is
    // written and recorded, so a ConfigFile that appears later is not backed up by the next start.
    routine.Tick();
    EXPECT_TRUE(fs::is_regular_file(backupFile));
    EXPECT_EQ(ReadBytes(backupFile), "");
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "Yes");
    EXPECT_EQ(view.calls.back(), "stop timer");
}

TEST_F(StartupTest, FailedCopyIsReportedAndStillRecorded) {
    WriteBytes(configFile, "seta name \"x\"\r\n");
    WriteBytes(backupFile, "older copy\r\n");
    // The existing backup can no longer be written, so the copy fails while the source stays
    // readable.
    fs::permissions(backupFile, fs::perms::owner_read);
    routine.Tick();

    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_EQ(dialogs.transcript[0], "message: error: uncheck read-only\r\n\r\n" + backupFile.string());
    EXPECT_EQ(ReadBytes(backupFile), "older copy\r\n");
    // The record is written in spite of the failure, so the player is told once and the next start
    // does not try again.
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "Yes");
    EXPECT_EQ(view.calls.back(), "stop timer");
}

TEST_F(StartupTest, ABackupFolderThatTakesNoNewFilesIsSaidAsSuch) {
    WriteBytes(configFile, "seta name \"x\"\r\n");
    // Has the write refused because of the folder, not the file, so the message must name the
    // folder and the system's reason.
    test::RefusedReplace files({ReplaceStatus::FolderRefused, "Operation not permitted", {}, mp, {}, {}});
    test::FakeElevation elevation;
    // With elevation ruled out, the refusal ends in this one message and no further question in
    // the transcript.
    elevation.possible = false;
    StartupRoutine(places, user, dialogs, view, {files, elevation}).Tick();

    EXPECT_EQ(dialogs.transcript,
              std::vector<std::string>{"message: error: could not write the file\r\n\r\n" + backupFile.string() +
                                       "\r\n\r\nThe folder " + mp.string() +
                                       " does not allow new files in it (Operation not permitted).\r\n\r\n"
                                       "Nothing was written."});
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "Yes");
}

TEST_F(StartupTest, UnreadableConfigFileIsReportedAndNotBackedUp) {
    const test::UnreadableFile unreadable(configFile);
    routine.Tick();

    // The backup and the name each read the file on their own, so each reports the failure.
    // Neither stops the start.
    ASSERT_EQ(dialogs.transcript.size(), 2u) << "once for the backup, once for the name";
    // Only the beginning is compared; what follows the path may vary.
    for (const auto& line : dialogs.transcript)
        EXPECT_TRUE(line.starts_with("message: error: could not read the file\r\n\r\n" + configFile.string())) << line;
    EXPECT_FALSE(fs::exists(backupFile));
    // Unlike a failed write, a failed read leaves no record, so the next start tries the backup
    // again.
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "");
    EXPECT_EQ(
        view.calls,
        Join({{"status status: backing-up files", "pause 1", "status status: program loading...please wait", "pause 1"},
              kHandOver,
              {"stop timer"}}));
}

TEST_F(StartupTest, GameFolderNotOnThisSystemStartsWithoutBackup) {
    // A server path has no counterpart in the prefix's folders. The start still reaches its end
    // without a message, and the record stays empty, so the backup remains due.
    registry.WriteRegString(kFullGame, "InstallPath", "\\\\server\\games\\SOF2");
    routine.Tick();

    EXPECT_TRUE(dialogs.transcript.empty());
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "");
    EXPECT_EQ(view.calls.back(), "stop timer");
}

// The game in several prefixes under the home folder, each with its own keys
// and backup record; the player's own registry lasts across starts.
class ChoiceTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Lets the rows show the prefixes as ~/name. It needs the folder's path, so it must stay
    // declared after the folder.
    test::ScopedEnvironment home{"HOME", folder.path().c_str()};
    // A map keeps its elements in place as others are added, so the registries lent to earlier
    // places remain valid.
    std::map<std::string, MemoryRegistry> keys;
    MemoryRegistry user;
    ScriptedDialogs dialogs;
    // Where the last start handed its installation's paths to the operations.
    NativePathMapper lastPaths;

    fs::path Mp(const std::string& name) { return folder / name / "drive_c" / "Games" / "SOF2" / "base" / "mp"; }

    // The prefix ~/name, its ConfigFile setting the name to name.
    GamePlace Install(const std::string& name, const std::string& launcher) {
        fs::create_directories(Mp(name));
        WriteBytes(Mp(name) / "sof2mp.cfg", "seta name \"" + name + "\"\r\n");
        keys[name].WriteRegString(kFullGame, "InstallPath", "C:\\Games\\SOF2");
        const fs::path prefix = folder / name;
        // The mapper captures the prefix by value, because the place is used long after this
        // function has returned.
        return {launcher, prefix, test::Lent(keys[name]),
                [prefix](const std::string& text) { return ToNativePathIn(prefix, text); }};
    }

    static std::string Row(const std::string& launcher, const std::string& name) {
        return "Retail edition \xE2\x80\x94 " + launcher + " \xE2\x80\x94 ~/" + name + "/drive_c/Games/SOF2";
    }

    // One start of the program to its first tick, the player giving answers.
    std::vector<std::string> Start(std::vector<GamePlace> found, std::deque<std::optional<std::size_t>> answers = {}) {
        test::FixedPlaces places(std::move(found));
        RecordingView view;
        view.choices = std::move(answers);
        // Places, view and routine are new for every start. Whatever a later start remembers must
        // therefore come from the registries or the files, which the fixture keeps.
        StartupRoutine(places, user, dialogs, view).Tick();
        // Copied out because the view ends with this call.
        lastPaths = view.paths;
        return view.calls;
    }

    static std::vector<std::string> FirstStartOn(const std::string& name) {
        return Join(
            {{"status status: backing-up files", "pause 1", "status status: program loading...please wait", "pause 1"},
             kHandOver,
             {"mpname " + name, "stop timer"}});
    }
};

TEST_F(ChoiceTest, TwoInstallationsAskOnceAndTheAnswerIsKept) {
    const auto wine = Install("wine", "Wine");
    const auto lutris = Install("lutris", "Lutris");

    // Answers are indexes from zero into the rows, so 1 picks Lutris. Backup and record must then
    // appear in that prefix alone.
    EXPECT_EQ(Start({wine, lutris}, {1}),
              Join({{"choose\n" + Row("Wine", "wine") + "\n" + Row("Lutris", "lutris")}, FirstStartOn("lutris")}));
    EXPECT_EQ(ReadBytes(Mp("lutris") / "sof2mp.cfg_old"), "seta name \"lutris\"\r\n");
    EXPECT_EQ(keys["lutris"].ReadRegString(kOwnKey, "MadeBackUp"), "Yes");
    EXPECT_FALSE(fs::exists(Mp("wine") / "sof2mp.cfg_old"));
    EXPECT_EQ(keys["wine"].ReadRegString(kOwnKey, "MadeBackUp"), "");
    // The operations after the hand-over edit the chosen installation's file.
    EXPECT_EQ(lastPaths("C:\\Games\\SOF2\\base\\mp\\sof2mp.cfg"), Mp("lutris") / "sof2mp.cfg");

    // No answer is supplied and no "choose" call is expected: the choice comes from the player's
    // registry, and the backup from the first start is already recorded.
    const auto later = Start({wine, lutris});
    EXPECT_EQ(later, Join({{"status status: program loading...please wait", "pause 1"},
                           kHandOver,
                           {"mpname lutris", "stop timer"}}));
}

TEST_F(ChoiceTest, ARememberedInstallationThatHasGoneAsksAgain) {
    const auto wine = Install("wine", "Wine");
    const auto bottles = Install("bottles", "Bottles");
    const auto steam = Install("steam", "Steam");
    // Index 2 is Steam, which the next start no longer finds.
    ASSERT_EQ(Start({wine, bottles, steam}, {2}).back(), "stop timer");

    const auto withoutSteam = Start({wine, bottles}, {0});
    ASSERT_FALSE(withoutSteam.empty());
    EXPECT_EQ(withoutSteam[0], "choose\n" + Row("Wine", "wine") + "\n" + Row("Bottles", "bottles"));
    EXPECT_EQ(withoutSteam.back(), "stop timer");
    // The name is the last call but one, just before "stop timer".
    const auto nameShown = [](const std::vector<std::string>& calls) { return calls.at(calls.size() - 2); };
    EXPECT_EQ(nameShown(Start({wine, bottles})), "mpname wine") << "the new answer is kept";
    // Wine has moved from index 0 to index 2. A choice kept as a position would now show
    // "bottles", so it must be tied to the installation itself.
    EXPECT_EQ(nameShown(Start({bottles, steam, wine})), "mpname wine") << "found in another order";
}

TEST_F(ChoiceTest, OneInstallationAsksNothingAndKeepsNoChoice) {
    EXPECT_EQ(Start({Install("wine", "Wine")}), FirstStartOn("wine"));
    // Nothing is stored when there was nothing to choose, so a single installation does not pass
    // for the player's answer once a second one turns up.
    EXPECT_EQ(user.FindValue(kOwnKey, "Installation"), nullptr);
}

TEST_F(ChoiceTest, NoAnswerWaitsUntilTheInstallationsChange) {
    test::FixedPlaces places({Install("wine", "Wine"), Install("lutris", "Lutris")});
    RecordingView view;
    // The first question gets no answer. The 2 is left for the next question, where it picks the
    // third row.
    view.choices = {std::nullopt, 2};
    // One routine serves the whole test, since what it remembers between ticks is under test here.
    StartupRoutine routine(places, user, dialogs, view);
    const std::string asked = "choose\n" + Row("Wine", "wine") + "\n" + Row("Lutris", "lutris");
    const std::vector<std::string> waiting = {"status no installation of SOF2 chosen | click to exit",
                                              "not found, looked in the test's places"};

    routine.Tick();
    routine.Tick();
    // Both ticks report that they wait, but only the first asks: the same installations are not
    // offered twice.
    EXPECT_EQ(view.calls, Join({{asked}, waiting, waiting})) << "not asked again on every tick";
    EXPECT_EQ(user.FindValue(kOwnKey, "Installation"), nullptr);

    // A third installation changes what was found, which brings the question back, now with Heroic
    // as its last row.
    places.places.push_back(Install("heroic", "Heroic"));
    routine.Tick();
    EXPECT_EQ(view.calls,
              Join({{asked}, waiting, waiting, {asked + "\n" + Row("Heroic", "heroic")}, FirstStartOn("heroic")}));
}

}  // namespace
}  // namespace sof2

namespace sof2 {
namespace {

// The player points the program at the game's folder, outside any prefix.
class PointedGameTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path game = folder / "disk" / "SOF2";
    fs::path mp = game / "base" / "mp";
    // These three variables point into the temporary folder, so that what is looked up or kept
    // through them belongs to the test. They are set with the fixture, before a test body builds
    // its places and registry.
    test::ScopedEnvironment home{"HOME", (folder / "home").c_str()};
    test::ScopedEnvironment prefix{"WINEPREFIX", (folder / "empty-prefix").c_str()};
    test::ScopedEnvironment config{"XDG_CONFIG_HOME", (folder / "config").c_str()};
    ScriptedDialogs dialogs;

    void SetUp() override {
        fs::create_directories(mp);
        fs::create_directories(folder / "home");
        WriteBytes(mp / "sof2mp.cfg", "seta name \"Pointed\"\r\n");
    }

    // ConfigDir of the game, as the registry would name it.
    std::string ConfigDir() const { return SystemPathText(game) + "\\base\\mp"; }
};

TEST_F(PointedGameTest, WhatThePlayerMayChoose) {
    // Folder names in mixed letter case must be matched on a file system that tells cases apart,
    // while the expected ConfigDir is spelled in lower case regardless.
    fs::create_directories(folder / "disk" / "Test" / "DEMO" / "Mp");
    fs::create_directories(folder / "disk" / "Mixed" / "Base" / "MP");
    WriteBytes(game / "SoF2MP.exe", "");
    const std::string test = SystemPathText(folder / "disk" / "Test") + "\\demo\\mp";
    struct Case {
        const char* what;
        fs::path chosen;
        std::optional<std::string> configDir;
    };
    // The game's folder, its base/mp, the config file and the program all lead to one ConfigDir,
    // so the player may point at any of them. The base folder alone gives none, though it holds
    // mp.
    const Case cases[] = {
        {"the game's folder", game, ConfigDir()},
        {"the game's folder with a slash at its end", game.string() + "/", ConfigDir()},
        {"its base/mp", mp, ConfigDir()},
        {"its sof2mp.cfg", mp / "sof2mp.cfg", ConfigDir()},
        {"the game's program", game / "SoF2MP.exe", ConfigDir()},
        {"the MP TEST release, in other letter case", folder / "disk" / "Test", test},
        {"its DEMO/Mp", folder / "disk" / "Test" / "DEMO" / "Mp", test},
        {"Base/MP", folder / "disk" / "Mixed", SystemPathText(folder / "disk" / "Mixed") + "\\base\\mp"},
        {"its base alone", game / "base", std::nullopt},
        {"a folder without the game", folder / "disk", std::nullopt},
        {"nothing there", folder / "gone", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GameConfigDirIn(SystemFiles(), c.chosen), c.configDir);
    }
}

TEST_F(PointedGameTest, TheFolderChosenIsUsedAtOnceAndOnEveryLaterStart) {
    // Built after the fixture has set the environment, with the system's own files in place of the
    // in-memory registries used above.
    const auto places = MakeSystemGamePlaces(GameKeys(), SystemFiles());
    const auto user = MakeUserRegistry(SystemFiles());
    RecordingView view;
    StartupRoutine routine(*places, *user, dialogs, view);
    const std::vector<std::string> notFound = {"status SOF2 could not be located | click to exit",
                                               "not found, looked in 1 Wine prefix"};
    routine.Tick();
    EXPECT_EQ(view.calls, notFound);

    // Cancelled, then a folder without the game: nothing is kept.
    dialogs.folderAnswers = {std::nullopt, folder / "disk"};
    for (int i = 0; i < 2; ++i) {
        // Raised anew before each tick, as one request stands for one question to the player.
        view.folderAsked = true;
        routine.Tick();
    }
    // Two questions but one error: cancelling the first is silent, and only the folder without the
    // game is explained.
    EXPECT_EQ(dialogs.transcript,
              (std::vector<std::string>{"choose folder: SOF2's folder:", "choose folder: SOF2's folder:",
                                        "message: error: SOF2 is not in this folder: it holds no base\\mp\r\n\r\n" +
                                            DisplayPath(folder / "disk")}));
    // Each of the three ticks ends as not found, so neither the cancelled question nor the wrong
    // folder has left anything behind.
    EXPECT_EQ(view.calls, Join({notFound, notFound, notFound}));

    dialogs.folderAnswers = {game};
    view.folderAsked = true;
    routine.Tick();
    // The tick that takes the folder also completes the start; the player does not have to wait
    // for another.
    EXPECT_EQ(view.calls, Join({notFound,
                                notFound,
                                notFound,
                                {"status status: backing-up files", "pause 1",
                                 "status status: program loading...please wait", "pause 1", "slide out", "show main",
                                 "config folder " + ConfigDir(), "mpname Pointed", "stop timer"}}));
    EXPECT_EQ(ReadBytes(mp / "sof2mp.cfg_old"), "seta name \"Pointed\"\r\n");
    // The mapper's result may be empty, so it is checked before it is dereferenced.
    ASSERT_TRUE(view.paths(ConfigFileIn(ConfigDir())));
    EXPECT_EQ(*view.paths(ConfigFileIn(ConfigDir())), mp / "sof2mp.cfg");

    // The next start: found as if installed, its backup made, nothing asked.
    const auto nextPlaces = MakeSystemGamePlaces(GameKeys(), SystemFiles());
    RecordingView next;
    StartupRoutine(*nextPlaces, *MakeUserRegistry(SystemFiles()), dialogs, next).Tick();
    // There is no backing-up status here, which shows that the record from the first start was
    // kept as well.
    EXPECT_EQ(next.calls,
              (std::vector<std::string>{"status status: program loading...please wait", "pause 1", "slide out",
                                        "show main", "config folder " + ConfigDir(), "mpname Pointed", "stop timer"}));
    const auto found = FindInstallations(*nextPlaces);
    ASSERT_EQ(found.size(), 1u);
    // A folder the player pointed to has "chosen" where other rows name their launcher, and its
    // base\mp makes it the retail edition.
    EXPECT_EQ(RowText(found[0]), "Retail edition \xE2\x80\x94 chosen \xE2\x80\x94 " + DisplayFolder(game));
}

}  // namespace
}  // namespace sof2
