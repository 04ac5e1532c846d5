// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "name/set_name.h"
#include "platform/native_path_wine.h"
#include "platform/registry_memory.h"
#include "startup/startup_routine.h"
#include "support/game_running.h"
#include "support/refusing_disk.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/unreadable_file.h"

namespace sof2 {
namespace {

using test::ReadBytes;
using test::ScriptedDialogs;
using test::TempFolder;
using test::WriteBytes;
namespace fs = std::filesystem;

// InstallPath under this key gives a ConfigDir ending in \base\mp; under the test release's key
// below, one ending in \demo\mp. The full game's key is asked first.
constexpr char kFullGame[] = "SOFTWARE\\Activision\\Soldier of Fortune II - Double Helix";
constexpr char kTestRelease[] = "SOFTWARE\\Activision\\Soldier of Fortune II - Double Helix MP TEST";
// MadeBackUp under this key is what keeps a later start from backing up again.
constexpr char kOwnKey[] = "SOFTWARE\\Quorvane";

// Writes down each call as one line of text, in order, so a test can compare a whole start with a
// list. No time passes in a pause.
class RecordingView : public StartupView {
public:
    std::vector<std::string> calls;
    // Does nothing unless a test sets it. An empty std::function would throw when Pause calls it.
    std::function<void()> duringPause = [] {};

    void SetStatus(const std::string& text) override { calls.push_back("status " + text); }
    void SetNotFound() override { calls.push_back("not found"); }
    void Pause(int seconds) override {
        // Recorded before the hook runs, so that calls made by a tick inside the pause would stand
        // after this entry.
        calls.push_back("pause " + std::to_string(seconds));
        duringPause();
    }
    void SlideOutSplash() override { calls.push_back("slide out"); }
    void ShowMain() override { calls.push_back("show main"); }
    void SetConfigDir(const std::string& configDir) override { calls.push_back("sli " + configDir); }
    void SetName(const std::string& name) override { calls.push_back("mpname " + name); }
    void StopTimer() override { calls.push_back("stop timer"); }
};

// The calls that follow the loading pause whenever the fixture's full game is found. The name, if
// there is one, and the end of the timer come after them.
const std::vector<std::string> kHandOver = {"slide out", "show main", "sli C:\\Games\\SOF2\\base\\mp"};

// Strings the lists together in the order given, so that an expectation can mix kHandOver with
// lists written in place.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The game in a Wine prefix of its own: C:\Games\SOF2 on drive_c.
class StartupTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the paths need folder, and routine needs
    // registry, dialogs and view, so it stays last.
    TempFolder folder;
    fs::path prefix = folder / "prefix";
    fs::path mp = prefix / "drive_c" / "Games" / "SOF2" / "base" / "mp";
    fs::path configFile = mp / "sof2mp.cfg";
    fs::path backupFile = mp / "sof2mp.cfg_old";
    MemoryRegistry registry;
    ScriptedDialogs dialogs;
    RecordingView view;
    // Paths from the registry are looked up inside the prefix, so C:\Games\SOF2\base\mp becomes
    // drive_c/Games/SOF2/base/mp there and no real installation is touched.
    StartupRoutine routine{registry, dialogs, view,
                           [this](const std::string& text) { return ToNativePathIn(prefix, text); }};

    // Only the folders and the full game's key are made here. sof2mp.cfg is left out, and a test
    // that needs it writes it before the first tick.
    void SetUp() override {
        fs::create_directories(mp);
        fs::create_directories(prefix / "drive_c" / "Games" / "SOF2" / "demo" / "mp");
        registry.WriteRegString(kFullGame, "InstallPath", "C:\\Games\\SOF2");
    }
};

TEST_F(StartupTest, FirstStartBacksUpTheFileAndRecordsIt) {
    // One line ends in \n, one in \r and the last in nothing. The backup below has \r\n after all
    // three, so it is written line by line and is no byte-for-byte copy.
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
    // The two files differ, so a backup made again would show as "New" in the old file.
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
    // Only an empty or missing record means that no backup was made; even "No" and a single space
    // count as one.
    for (const char* record : {"Yes", "No", "0", " "}) {
        // Each record gets a registry, view and routine of its own, as a routine does nothing more
        // once it has handed over.
        MemoryRegistry registryWithRecord;
        registryWithRecord.WriteRegString(kFullGame, "InstallPath", "C:\\Games\\SOF2");
        registryWithRecord.WriteRegString(kOwnKey, "MadeBackUp", record);
        RecordingView freshView;
        StartupRoutine(registryWithRecord, dialogs, freshView, [this](const std::string& text) {
            return ToNativePathIn(prefix, text);
        }).Tick();
        EXPECT_FALSE(fs::exists(backupFile)) << '"' << record << '"';
        EXPECT_EQ(registryWithRecord.ReadRegString(kOwnKey, "MadeBackUp"), record);
    }
}

TEST_F(StartupTest, RecordOfAnotherTypeIsReplacedByTheString) {
    // A DWORD of 1 is no string, so it does not count as a record: the backup is made and the
    // value is then overwritten, type included.
    registry.SetValue(kOwnKey, "MadeBackUp", {MemoryRegistry::Type::Dword, std::string("\1\0\0\0", 4)});
    WriteBytes(configFile, "seta name \"x\"\n");
    routine.Tick();

    EXPECT_EQ(ReadBytes(backupFile), "seta name \"x\"\r\n");
    const auto* record = registry.FindValue(kOwnKey, "MadeBackUp");
    ASSERT_NE(record, nullptr);
    // The stored bytes include the closing NUL, hence the length of 4; without it the literal
    // would stop at "Yes".
    EXPECT_EQ(*record, (MemoryRegistry::Value{MemoryRegistry::Type::String, std::string("Yes\0", 4)}));
}

TEST_F(StartupTest, ConfigDirComesFromTheGameKeys) {
    struct Case {
        const char* what;
        std::optional<std::string> fullGame;
        std::optional<std::string> testRelease;
        std::string configDir;
    };
    // nullopt leaves the key without an InstallPath, while "" stores an empty one; both pass on to
    // the test release. The path is joined as text, so a trailing backslash gives two in a row.
    const Case cases[] = {
        {"full game", "C:\\Games\\SOF2", std::nullopt, "C:\\Games\\SOF2\\base\\mp"},
        {"both: the full game wins", "C:\\Games\\SOF2", "C:\\Games\\Test", "C:\\Games\\SOF2\\base\\mp"},
        {"empty full game path: MP TEST next", "", "C:\\Games\\SOF2", "C:\\Games\\SOF2\\demo\\mp"},
        {"MP TEST only", std::nullopt, "C:\\Games\\SOF2", "C:\\Games\\SOF2\\demo\\mp"},
        {"text taken unchanged", "C:\\Games\\SOF2\\", std::nullopt, "C:\\Games\\SOF2\\\\base\\mp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRegistry keys;
        // With the backup recorded, its status and pause drop out, which fixes the place of the
        // sli entry: status, pause, slide out, show main, then sli at index 4.
        keys.WriteRegString(kOwnKey, "MadeBackUp", "Yes");
        if (c.fullGame) keys.WriteRegString(kFullGame, "InstallPath", *c.fullGame);
        if (c.testRelease) keys.WriteRegString(kTestRelease, "InstallPath", *c.testRelease);
        RecordingView freshView;
        StartupRoutine(keys, dialogs, freshView, [this](const std::string& text) {
            return ToNativePathIn(prefix, text);
        }).Tick();
        ASSERT_GE(freshView.calls.size(), 5u);
        EXPECT_EQ(freshView.calls[4], "sli " + c.configDir);
    }
}

TEST_F(StartupTest, WaitsForTheGameOnEveryTick) {
    // SetUp has already written the path; without it the routine finds no game.
    registry.DeleteValue(kFullGame, "InstallPath");
    WriteBytes(configFile, "seta name \"Late\"\r\n");
    const std::vector<std::string> notFound = {"status SOF2 could not be located | click to exit", "not found"};

    routine.Tick();
    EXPECT_EQ(view.calls, notFound);
    routine.Tick();
    // Each tick looks again and says so again, and the timer is not stopped, or the game could
    // never be found later.
    EXPECT_EQ(view.calls, Join({notFound, notFound}));
    EXPECT_FALSE(fs::exists(backupFile));
    // A start that found no game must leave no record, or the tick that finds it would skip the
    // backup.
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "");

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
        // Ticks the routine while it is still inside its own pause. The limit of 4 ends the
        // recursion should nested ticks ever run.
        if (++ticksDuringPauses <= 4) routine.Tick();
    };
    routine.Tick();
    const auto onceOnly = view.calls;
    // One pause for the backup and one for loading. A nested tick that ran would add pauses of its
    // own and raise the count.
    EXPECT_EQ(ticksDuringPauses, 2);
    EXPECT_EQ(
        onceOnly,
        Join({{"status status: backing-up files", "pause 1", "status status: program loading...please wait", "pause 1"},
              kHandOver,
              {"mpname x", "stop timer"}}));
    // A tick that comes after the timer was stopped must change nothing either.
    routine.Tick();
    EXPECT_EQ(view.calls, onceOnly);
}

TEST_F(StartupTest, NameBoxGetsTheLastSetaName) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::optional<std::string> name;  // none: mpname keeps "Text1"
    };
    // The name starts one character after "seta name ", whatever stands there: a quote is skipped,
    // but so is the F of an unquoted Foo, which gives "oo". Later quotes are dropped. An empty
    // name is still shown, whereas no match leaves the box alone.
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
        // Clears the file of the case before, so that "no ConfigFile" really has none. Removing a
        // missing file is no error.
        fs::remove(configFile);
        if (c.file) WriteBytes(configFile, *c.file);
        MemoryRegistry keys;
        keys.WriteRegString(kOwnKey, "MadeBackUp", "Yes");
        keys.WriteRegString(kFullGame, "InstallPath", "C:\\Games\\SOF2");
        RecordingView freshView;
        StartupRoutine(keys, dialogs, freshView, [this](const std::string& text) {
            return ToNativePathIn(prefix, text);
        }).Tick();
        const auto expected =
            c.name ? Join({kHandOver, {"mpname " + *c.name, "stop timer"}}) : Join({kHandOver, {"stop timer"}});
        // Skips the loading status and its pause. The round brackets matter: with braces this
        // would be a vector holding two iterators.
        EXPECT_EQ(std::vector(freshView.calls.begin() + 2, freshView.calls.end()), expected);
    }
}

// A bind that renames stands inside quotes and must not decide the name shown,
// or one click on "set mp name" would write what it holds.
TEST_F(StartupTest, TheNameShownIsTheOneTheNextSaveKeeps) {
    WriteBytes(configFile, "seta name \"Alice\"\r\nbind F9 \"seta name Bob\"\r\n");
    registry.WriteRegString(kOwnKey, "MadeBackUp", "Yes");
    const auto startAndShow = [this] {
        RecordingView started;
        StartupRoutine(registry, dialogs, started, [this](const std::string& text) {
            return ToNativePathIn(prefix, text);
        }).Tick();
        // The last entry is "stop timer", so the name stands just before it. Had no name been
        // shown, this would return the sli entry and the comparison would fail.
        return started.calls.at(started.calls.size() - 2);
    };
    EXPECT_EQ(startAndShow(), "mpname Alice");
    SetMpName(configFile, "Carol^1", dialogs, test::GameNotRunning);
    // Showing and saving must choose the same line: the bind keeps Bob, and the next start reads
    // back what was saved.
    EXPECT_EQ(ReadBytes(configFile), "seta name \"Carol^1\"\r\nbind F9 \"seta name Bob\"\r\n");
    EXPECT_EQ(startAndShow(), "mpname Carol^1");
}

TEST_F(StartupTest, FirstStartWithoutConfigFileLeavesAnEmptyBackup) {
    routine.Tick();
    // Tells an empty backup from none at all: a missing sof2mp.cfg counts as a file without lines,
    // and the backup is recorded as made.
    EXPECT_TRUE(fs::is_regular_file(backupFile));
    EXPECT_EQ(ReadBytes(backupFile), "");
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "Yes");
    EXPECT_EQ(view.calls.back(), "stop timer");
}

TEST_F(StartupTest, FailedCopyIsReportedAndStillRecorded) {
    WriteBytes(configFile, "seta name \"x\"\r\n");
    WriteBytes(backupFile, "older copy\r\n");
    fs::permissions(backupFile, fs::perms::owner_read);
    routine.Tick();

    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_EQ(dialogs.transcript[0], "message: error: uncheck read-only\r\n\r\n" + backupFile.string());
    EXPECT_EQ(ReadBytes(backupFile), "older copy\r\n");
    // A backup that could not be written is still recorded, so the next start does not try again.
    // One whose source could not be read is not recorded.
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "Yes");
    EXPECT_EQ(view.calls.back(), "stop timer");
}

TEST_F(StartupTest, ABackupFolderThatTakesNoNewFilesIsSaidAsSuch) {
    WriteBytes(configFile, "seta name \"x\"\r\n");
    // The config file is written first, as the folder takes no new files from here on.
    const test::ImmutableFolder locked(mp);
    if (!locked.ready()) GTEST_SKIP() << locked.why();
    routine.Tick();

    EXPECT_EQ(dialogs.transcript,
              std::vector<std::string>{"message: error: could not write the file\r\n\r\n" + backupFile.string() +
                                       "\r\n\r\nThe folder " + mp.string() +
                                       " does not allow new files in it (Operation not permitted).\r\n\r\n"
                                       "Nothing was written."});
    EXPECT_EQ(ReadBytes(configFile), "seta name \"x\"\r\n");
    EXPECT_FALSE(fs::exists(backupFile));
    // Just sof2mp.cfg: the failed backup left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(mp), {}), 1);
}

TEST_F(StartupTest, UnreadableConfigFileIsReportedAndNotBackedUp) {
    const test::UnreadableFile unreadable(configFile);
    routine.Tick();

    // The backup and the name each read the file for themselves, so each reports the failure.
    ASSERT_EQ(dialogs.transcript.size(), 2u) << "once for the backup, once for the name";
    for (const auto& line : dialogs.transcript)
        EXPECT_TRUE(line.starts_with("message: error: could not read the file\r\n\r\n" + configFile.string())) << line;
    EXPECT_FALSE(fs::exists(backupFile));
    // Left unrecorded, so a later start tries the backup again once the file can be read.
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "");
    EXPECT_EQ(
        view.calls,
        Join({{"status status: backing-up files", "pause 1", "status status: program loading...please wait", "pause 1"},
              kHandOver,
              {"stop timer"}}));
}

TEST_F(StartupTest, GameFolderNotOnThisSystemStartsWithoutBackup) {
    // A share has no drive letter to look up in the prefix. The backup is passed over without a
    // message or a record, and the start still runs to its end.
    registry.WriteRegString(kFullGame, "InstallPath", "\\\\server\\games\\SOF2");
    routine.Tick();

    EXPECT_TRUE(dialogs.transcript.empty());
    EXPECT_EQ(registry.ReadRegString(kOwnKey, "MadeBackUp"), "");
    EXPECT_EQ(view.calls.back(), "stop timer");
}

}  // namespace
}  // namespace sof2
