// SPDX-License-Identifier: MIT
// The program finds the game in a prefix made by Wine, through $WINEPREFIX
// or among the launchers' prefixes, starts on it and sets the name in the
// file that Wine wrote (tests/helpers/fill-wine-prefix).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "launchers/game_keys.h"
#include "launchers/game_places.h"
#include "name/set_name.h"
#include "startup/installations.h"
#include "startup/startup_routine.h"
#include "support/game_running.h"
#include "support/real_wine_prefix.h"
#include "support/recording_view.h"
#include "support/scoped_environment.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/windows_verbs.h"

namespace sof2 {
namespace {

using test::kWhereTheyAre;
using test::ReadBytes;
using test::RealWinePrefixTest;
using test::ScopedEnvironment;
using test::TempFolder;
using test::WineTestFolder;
namespace fs = std::filesystem;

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
