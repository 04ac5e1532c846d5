// SPDX-License-Identifier: MIT
// The game's file in the player's VirtualStore is the one the start-up reads
// and set-name writes, whichever way the installer spelt the folder; run
// under wine with %LOCALAPPDATA% in a folder of the test's.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "launchers/game_places.h"
#include "name/set_name.h"
#include "platform/native_path.h"
#include "startup/startup_routine.h"
#include "support/fixed_places.h"
#include "support/game_running.h"
#include "support/memory_registry.h"
#include "support/recording_view.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_store_folders.h"
#include "support/windows_verbs.h"
#include "text/wide_text.h"

namespace sof2 {

using test::MemoryRegistry;
namespace {

using test::ReadBytes;
using test::ShortPath;
using test::WriteBytes;
namespace fs = std::filesystem;

// The store's folders, and the program's start on Windows' own registry.
class VirtualStoreTest : public test::VirtualStoreFolders {
protected:
    MemoryRegistry keys;
    MemoryRegistry user;
    test::ScriptedDialogs dialogs;
    test::RecordingView view;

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
