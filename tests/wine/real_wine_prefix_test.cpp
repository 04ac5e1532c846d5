// SPDX-License-Identifier: MIT
// The prefix reader and the path mapping against a prefix made by Wine, its
// keys and files written by Wine's own programs (tests/helpers/fill-wine-prefix).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "launchers/game_keys.h"
#include "name/set_name.h"
#include "platform/native_path.h"
#include "startup/first_backup.h"
#include "startup/installations.h"
#include "startup/startup_routine.h"
#include "support/game_running.h"
#include "support/prefix_registry.h"
#include "support/recording_view.h"
#include "support/scoped_environment.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/windows_verbs.h"
#include "wine/native_path_wine.h"
#include "wine/registry_wine.h"

namespace sof2 {
namespace {

using test::ReadBytes;
using test::ScopedEnvironment;
using test::TempFolder;
namespace fs = std::filesystem;

constexpr char kWhereTheyAre[] =
    "SOF2_WINE_TEST_FOLDER names the build folder, where fill-wine-prefix filled it-prefix and it-home";

fs::path WineTestFolder() {
    const char* folder = std::getenv("SOF2_WINE_TEST_FOLDER");
    return folder ? fs::path(folder) : fs::path();
}

class RealWinePrefixTest : public ::testing::Test {
protected:
    fs::path prefix;
    TempFolder own;
    fs::path ownFile = own / "registry.reg";

    void SetUp() override {
        ASSERT_FALSE(WineTestFolder().empty()) << kWhereTheyAre;
        prefix = WineTestFolder() / "it-prefix";
        ASSERT_TRUE(fs::is_regular_file(prefix / "system.reg")) << prefix;
    }

    // Every file at the top of the prefix, the registry files among them.
    std::map<fs::path, std::string> TopFiles() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator(prefix))
            if (entry.is_regular_file()) files[entry.path().filename()] = ReadBytes(entry.path());
        return files;
    }
};

TEST_F(RealWinePrefixTest, ReadsTheStringValuesOfThe32BitView) {
    struct Case {
        const char* what;
        const char* key;
        const char* value;
        std::string text;
    };
    const Case cases[] = {
        {"the 32-bit view before the 64-bit one", kFullGameKey, kInstallPathValue, "C:\\Games\\SOF2"},
        {"REG_EXPAND_SZ does not count", kFullGameKey, "EXEString", ""},
        {"REG_DWORD does not count", kFullGameKey, "Version", ""},
        {"the plain key when the 32-bit view lacks the value", kFullGameKey, "Language", "en"},
        {"key and value stored in other letter case, text outside ASCII", kTestReleaseKey, kInstallPathValue,
         "C:\\Spiele\\S\xF6ldner"},
        {"no such key", "SOFTWARE\\Activision\\Soldier of Fortune", kInstallPathValue, ""},
    };
    const auto registry = test::PrefixRegistry(SystemFiles(), prefix, ownFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(registry->ReadRegString(c.key, c.value), c.text);
    }
}

TEST_F(RealWinePrefixTest, TheProgramFindsTheGameThroughWINEPREFIX) {
    const ScopedEnvironment winePrefix("WINEPREFIX", prefix.c_str());
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", own.path().c_str());

    const auto found = FindInstallations(*MakeSystemGamePlaces(GameKeys(), SystemFiles()));
    ASSERT_EQ(found.size(), 1u);
    const std::string& configDir = found[0].record.configDir;
    EXPECT_EQ(configDir, "C:\\Games\\SOF2\\base\\mp");
    const auto configFile = found[0].place.toNative(ConfigFileIn(configDir));
    ASSERT_TRUE(configFile);
    EXPECT_TRUE(fs::equivalent(*configFile, prefix / "drive_c" / "Games" / "SOF2" / "base" / "mp" / "sof2mp.cfg"))
        << *configFile;
}

// Wine wrote each file through its Windows path; the mapping must reach the
// very file Wine chose, letter case and all.
TEST_F(RealWinePrefixTest, MapsPathsToTheFilesWineWrote) {
    struct Case {
        std::string windowsPath;
        fs::path underDriveC;
        std::string bytes;
    };
    const Case cases[] = {
        {"C:\\Games\\SOF2\\base\\mp\\sof2mp.cfg", "Games/SOF2/base/mp/sof2mp.cfg", "seta name FullGame\r\n"},
        {"C:\\Spiele\\S\xF6ldner\\demo\\mp\\sof2mp.cfg", "spiele/S\xC3\x96LDNER/DEMO/Mp/sof2mp.cfg",
         "seta name TestRelease\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowsPath);
        const auto path = ToNativePathIn(prefix, c.windowsPath);
        ASSERT_TRUE(path);
        ASSERT_TRUE(fs::exists(*path)) << *path;
        EXPECT_TRUE(fs::equivalent(*path, prefix / "drive_c" / c.underDriveC)) << *path;
        EXPECT_EQ(ReadBytes(*path), c.bytes) << *path;
    }
}

TEST_F(RealWinePrefixTest, TheBackupRecordStaysOutOfThePrefix) {
    const auto before = TopFiles();
    ASSERT_TRUE(before.count("system.reg"));

    test::PrefixRegistry(SystemFiles(), prefix, ownFile)->WriteRegString(kOwnKey, kBackupRecordValue, "Yes");

    EXPECT_EQ(test::PrefixRegistry(SystemFiles(), prefix, ownFile)->ReadRegString(kOwnKey, kBackupRecordValue), "Yes");
    EXPECT_EQ(
        test::PrefixRegistry(SystemFiles(), prefix, own / "other.reg")->ReadRegString(kOwnKey, kBackupRecordValue), "")
        << "the prefix itself holds no record";
    EXPECT_TRUE(TopFiles() == before) << "a file of the prefix changed";
}

// GOG's key alone, stored by Wine's reg.exe in a prefix where Lutris keeps
// its prefixes; the program finds it without $WINEPREFIX and edits the file
// that Wine's cmd.exe wrote through the Windows path.
TEST(RealGogPrefix, IsFoundAmongTheLaunchersAndItsFileEdited) {
    ASSERT_FALSE(WineTestFolder().empty()) << kWhereTheyAre;
    const std::string home = (WineTestFolder() / "it-home").string();
    const fs::path prefix = fs::path(home) / "Games" / "sof2-gog";
    const fs::path mp = prefix / "drive_c" / "GOG Games" / "SoF2 Gold" / "base" / "mp";
    TempFolder own;
    const ScopedEnvironment homeVariable("HOME", home.c_str());
    const ScopedEnvironment winePrefix("WINEPREFIX", nullptr);
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", own.path().c_str());
    const auto systemReg = ReadBytes(prefix / "system.reg");

    const auto places = MakeSystemGamePlaces(GameKeys(), SystemFiles());
    const auto found = FindInstallations(*places);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(RowText(found[0]),
              "GOG edition \xE2\x80\x94 Lutris \xE2\x80\x94 ~/Games/sof2-gog/drive_c/GOG Games/SoF2 Gold");

    test::ScriptedDialogs dialogs;
    test::RecordingView view;
    StartupRoutine(*places, *MakeUserRegistry(SystemFiles()), dialogs, view).Tick();
    ASSERT_EQ(view.calls.back(), "stop timer");
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "config folder C:\\GOG Games\\SoF2 Gold\\base\\mp"), 1);
    EXPECT_EQ(view.calls.at(view.calls.size() - 2), "mpname ogEdition") << "the name scan's cut, without quotes";
    const auto configFile = view.paths("C:\\GOG Games\\SoF2 Gold\\base\\mp\\sof2mp.cfg");
    ASSERT_TRUE(configFile);
    ASSERT_TRUE(fs::exists(*configFile)) << *configFile;
    EXPECT_TRUE(fs::equivalent(*configFile, mp / "sof2mp.cfg")) << *configFile;

    test::SetMpName(*configFile, "Gold^1", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(mp / "sof2mp.cfg"), "seta name \"Gold^1\"\r\n");
    EXPECT_EQ(ReadBytes(mp / "sof2mp.cfg_old"), "seta name GogEdition\r\n");
    EXPECT_EQ(ReadBytes(prefix / "system.reg"), systemReg) << "the prefix is only read";
}

}  // namespace
}  // namespace sof2
