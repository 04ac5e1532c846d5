// SPDX-License-Identifier: MIT
// A player's copy of the file in Windows' VirtualStore, run under wine with
// %LOCALAPPDATA% in a folder of the test's.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "launchers/game_places.h"
#include "name/set_name.h"
#include "platform/native_path.h"
#include "platform/virtual_store.h"
#include "startup/startup_routine.h"
#include "support/fixed_places.h"
#include "support/game_running.h"
#include "support/memory_registry.h"
#include "support/recording_view.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/windows_verbs.h"
#include "text/wide_text.h"

namespace sof2 {

using test::MemoryRegistry;
namespace {

using test::ReadBytes;
using test::WriteBytes;
namespace fs = std::filesystem;

// %LOCALAPPDATA% set while it lives.
class ScopedLocalAppData {
public:
    explicit ScopedLocalAppData(const wchar_t* value) {
        wchar_t old[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", old, MAX_PATH);
        if (length > 0 && length < MAX_PATH) old_ = old;
        SetEnvironmentVariableW(L"LOCALAPPDATA", value);
    }
    ~ScopedLocalAppData() { SetEnvironmentVariableW(L"LOCALAPPDATA", old_.empty() ? nullptr : old_.c_str()); }
    ScopedLocalAppData(const ScopedLocalAppData&) = delete;
    ScopedLocalAppData& operator=(const ScopedLocalAppData&) = delete;

private:
    std::wstring old_;
};

TEST(VirtualStore, TheCopyLiesUnderTheStoreWithoutTheDrive) {
    const ScopedLocalAppData store(L"C:\\users\\p\\AppData\\Local");
    struct Case {
        std::string windowsText;
        std::optional<fs::path> copy;
    };
    const Case cases[] = {
        {"C:\\Program Files (x86)\\SOF2\\base\\mp\\sof2mp.cfg",
         fs::path(L"C:\\users\\p\\AppData\\Local\\VirtualStore\\Program Files (x86)\\SOF2\\base\\mp\\sof2mp.cfg")},
        {"d:\\\\Spiele\\S\u00F6ldner \u03A3\u58EB",
         fs::path(L"C:\\users\\p\\AppData\\Local\\VirtualStore\\Spiele\\S\u00F6ldner \u03A3\u58EB")},
        {"C:/Program Files (x86)/SOF2\\base/mp",
         fs::path(L"C:\\users\\p\\AppData\\Local\\VirtualStore\\Program Files (x86)\\SOF2\\base\\mp")},
        {"\\\\server\\share\\SOF2", std::nullopt},
        {"C:Games", std::nullopt},
        {"Games\\SOF2", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowsText);
        EXPECT_EQ(VirtualStoreCopy(c.windowsText), c.copy);
    }
    const ScopedLocalAppData none(nullptr);
    EXPECT_EQ(VirtualStoreCopy("C:\\Program Files\\SOF2"), std::nullopt);
}

// The game under Program Files and the player's VirtualStore, both in the
// test's folder.
class VirtualStoreTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    fs::path install = folder / "Program Files (x86)" / "SOF2";
    fs::path mp = install / "base" / "mp";
    fs::path localAppData = folder / "Local";
    ScopedLocalAppData store{localAppData.c_str()};
    // InstallPath as the registry holds it.
    std::string installText = WideToUtf8(install.wstring());
    fs::path storedMp = localAppData / "VirtualStore" / install.relative_path() / "base" / "mp";
    MemoryRegistry keys;
    MemoryRegistry user;
    test::ScriptedDialogs dialogs;
    test::RecordingView view;

    void SetUp() override {
        fs::create_directories(mp);
        WriteBytes(mp / "sof2mp.cfg", "seta name \"Real\"\r\n");
    }

    // The program's start on Windows' own registry, then "set mp name".
    void StartAndSetName(const std::string& name) {
        keys.WriteRegString("SOFTWARE\\Activision\\Soldier of Fortune II - Double Helix", "InstallPath", installText);
        test::FixedPlaces places({{"", {}, test::Lent(keys), SystemNativePath}});
        StartupRoutine(places, user, dialogs, view).Tick();
        ASSERT_EQ(view.calls.back(), "stop timer");
        const auto configFile = view.paths(installText + "\\base\\mp\\sof2mp.cfg");
        ASSERT_TRUE(configFile);
        test::SetMpName(*configFile, name, dialogs, test::GameNotRunning, SystemFileAccess());
    }
};

std::string ShortPath(const fs::path& path) {
    std::wstring shortPath(MAX_PATH, L'\0');
    shortPath.resize(GetShortPathNameW(path.c_str(), shortPath.data(), MAX_PATH));
    return WideToUtf8(shortPath);
}

TEST_F(VirtualStoreTest, AShortPathGivesTheCopyUnderTheLongOne) {
    const std::string shortPath = ShortPath(install);
    ASSERT_NE(shortPath, installText) << "the system gives the folder no short name";
    EXPECT_EQ(VirtualStoreCopy(shortPath + "\\base\\mp\\sof2mp.cfg"), storedMp / "sof2mp.cfg");
}

// However the installer spelt the folder, the copy lies under its long form
// with backslashes, as Windows files it.
TEST_F(VirtualStoreTest, ACopyThereIsTheFileReadAndWritten) {
    fs::create_directories(storedMp);
    struct Spelling {
        const char* what;
        std::string installPath;
    };
    const std::string shortPath = ShortPath(install);
    ASSERT_FALSE(shortPath.empty());
    ASSERT_NE(shortPath, installText) << "the system gives the folder no short name";
    std::string forwardSlashes = installText;
    std::replace(forwardSlashes.begin(), forwardSlashes.end(), '\\', '/');
    const Spelling spellings[] = {
        {"long", installText},
        {"8.3", shortPath},
        {"forward slashes", forwardSlashes},
    };
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling.what + (": " + spelling.installPath));
        WriteBytes(storedMp / "sof2mp.cfg", "seta name \"Stored\"\r\nbind F5 \"say hi\"\r\n");
        fs::remove(storedMp / "sof2mp.cfg_old");
        user = MemoryRegistry();
        keys = MemoryRegistry();
        view.calls.clear();
        installText = spelling.installPath;
        StartAndSetName("New");

        EXPECT_EQ(view.calls.at(view.calls.size() - 2), "mpname Stored");
        EXPECT_EQ(ReadBytes(storedMp / "sof2mp.cfg_old"), "seta name \"Stored\"\r\nbind F5 \"say hi\"\r\n")
            << "the backup beside the copy";
        EXPECT_EQ(ReadBytes(storedMp / "sof2mp.cfg"), "seta name \"New\"\r\nbind F5 \"say hi\"\r\n");
        EXPECT_EQ(ReadBytes(mp / "sof2mp.cfg"), "seta name \"Real\"\r\n");
        EXPECT_FALSE(fs::exists(mp / "sof2mp.cfg_old"));
    }
}

// A copy the store will not edit is still the game's file: the program says so
// and leaves the file under Program Files alone.
TEST_F(VirtualStoreTest, AHiddenOrReadOnlyCopyStillCounts) {
    fs::create_directories(storedMp);
    const fs::path copy = storedMp / "sof2mp.cfg";
    for (const DWORD attribute : {DWORD{FILE_ATTRIBUTE_HIDDEN}, DWORD{FILE_ATTRIBUTE_READONLY}}) {
        SCOPED_TRACE(attribute == FILE_ATTRIBUTE_HIDDEN ? "hidden" : "read-only");
        SetFileAttributesW(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
        WriteBytes(copy, "seta name \"Stored\"\r\n");
        ASSERT_TRUE(SetFileAttributesW(copy.c_str(), attribute));
        user = MemoryRegistry();
        keys = MemoryRegistry();
        dialogs.transcript.clear();
        StartAndSetName("New");

        SetFileAttributesW(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(ReadBytes(copy), "seta name \"Stored\"\r\n");
        EXPECT_EQ(ReadBytes(mp / "sof2mp.cfg"), "seta name \"Real\"\r\n");
        EXPECT_FALSE(fs::exists(mp / "sof2mp.cfg_old"));
        ASSERT_FALSE(dialogs.transcript.empty());
        EXPECT_NE(dialogs.transcript.back().find(WideToUtf8(copy.wstring())), std::string::npos)
            << dialogs.transcript.back();
    }
}

TEST_F(VirtualStoreTest, WithoutACopyTheRealFileIsUsed) {
    // A store that holds other files of the game but no ConfigFile.
    fs::create_directories(storedMp);
    WriteBytes(storedMp / "qconsole.log", "log\r\n");
    StartAndSetName("New");

    EXPECT_EQ(view.calls.at(view.calls.size() - 2), "mpname Real");
    EXPECT_EQ(ReadBytes(mp / "sof2mp.cfg_old"), "seta name \"Real\"\r\n");
    EXPECT_EQ(ReadBytes(mp / "sof2mp.cfg"), "seta name \"New\"\r\n");
    EXPECT_FALSE(fs::exists(storedMp / "sof2mp.cfg"));
    EXPECT_FALSE(fs::exists(storedMp / "sof2mp.cfg_old"));
}

}  // namespace
}  // namespace sof2
