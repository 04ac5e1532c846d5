// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "launchers/game_places.h"
#include "platform/native_path.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "wine/native_path_wine.h"

namespace sof2 {
namespace {

using test::TempFolder;
using test::WriteBytes;
namespace fs = std::filesystem;

// A prefix as Wine lays it out: drive links in dosdevices, C: on drive_c.
class NativePathTest : public ::testing::Test {
protected:
    // The members below are built from this folder, and members are initialised in the order they
    // are declared, so it has to stay first.
    TempFolder folder;
    fs::path prefix = folder / "prefix";
    fs::path mp = prefix / "drive_c" / "Games" / "SOF2" / "base" / "mp";
    fs::path elsewhere = folder / "data";

    void SetUp() override {
        fs::create_directories(mp);
        WriteBytes(mp / "sof2mp.cfg", "seta name \"x\"\r\n");
        fs::create_directories(prefix / "dosdevices");
        // The link's target is relative, so it is resolved from dosdevices and leads to drive_c
        // beside it. D: gets an absolute target outside the prefix.
        fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
        fs::create_directories(elsewhere / "Spiele" / "Soldat\xC3\xA9");
        fs::create_directory_symlink(elsewhere, prefix / "dosdevices" / "d:");
    }
};

TEST_F(NativePathTest, MapsDrivesAndPartsAsWineDoes) {
    // Paths are compared by their text, so the expected ones keep the drive link as a part instead
    // of the drive_c it leads to.
    const fs::path viaLink = prefix / "dosdevices" / "c:" / "Games" / "SOF2" / "base" / "mp";
    struct Case {
        const char* windowsText;
        std::optional<fs::path> path;
    };
    // Parts that exist take their spelling on disk, and missing ones keep the spelling asked for:
    // "games" becomes "Games", while "sof2mp.cfg_old" stays as written. In the D: case the single
    // byte C9, a capital É in Windows-1252, has to match the small é stored as UTF-8. Without a
    // linked drive and a separator after its colon nothing is mapped, except for the bare "C:".
    const Case cases[] = {
        {"C:\\Games\\SOF2\\base\\mp\\sof2mp.cfg", viaLink / "sof2mp.cfg"},
        {"c:\\GAMES\\sof2\\BASE\\Mp\\SOF2MP.CFG", viaLink / "sof2mp.cfg"},
        {"C:\\Games\\SOF2\\\\base\\mp\\sof2mp.cfg", viaLink / "sof2mp.cfg"},
        {"C:\\Games\\SOF2\\base\\mp\\", viaLink},
        {"C:/Games/SOF2/base/mp", viaLink},
        {"C:", prefix / "dosdevices" / "c:"},
        {"C:\\games\\SOF2\\base\\mp\\sof2mp.cfg_old", viaLink / "sof2mp.cfg_old"},
        {"C:\\Games\\Missing\\Base\\mp", prefix / "dosdevices" / "c:" / "Games" / "Missing" / "Base" / "mp"},
        {"D:\\spiele\\SOLDAT\xC9", prefix / "dosdevices" / "d:" / "Spiele" / "Soldat\xC3\xA9"},
        {"E:\\Games", std::nullopt},
        {"\\\\server\\share\\SOF2", std::nullopt},
        {"Games\\SOF2", std::nullopt},
        {"C:Games\\SOF2", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowsText);
        EXPECT_EQ(ToNativePathIn(prefix, c.windowsText), c.path);
    }
}

TEST_F(NativePathTest, DriveCWithoutItsLinkIsDriveC) {
    // This removes the link alone; drive_c and its files stay, and the result now runs through
    // drive_c directly.
    fs::remove(prefix / "dosdevices" / "c:");
    EXPECT_EQ(ToNativePathIn(prefix, "C:\\Games\\SOF2\\base\\mp\\sof2mp.cfg"), mp / "sof2mp.cfg");
    fs::remove(prefix / "dosdevices" / "d:");
    EXPECT_EQ(ToNativePathIn(prefix, "D:\\Spiele"), std::nullopt) << "only C: has a folder of its own";
}

TEST_F(NativePathTest, ExactNameWinsOverOtherLetterCase) {
    // With "mp" from the set-up there are now three folders that differ only in letter case, which
    // needs a file system that tells case apart. "mP" equals none of them, and "MP" sorts before
    // "Mp" and "mp" by byte value.
    fs::create_directories(mp.parent_path() / "MP");
    fs::create_directories(mp.parent_path() / "Mp");
    const fs::path base = prefix / "dosdevices" / "c:" / "Games" / "SOF2" / "base";
    EXPECT_EQ(ToNativePathIn(prefix, "C:\\Games\\SOF2\\base\\mp"), base / "mp");
    EXPECT_EQ(ToNativePathIn(prefix, "C:\\Games\\SOF2\\base\\Mp"), base / "Mp");
    EXPECT_EQ(ToNativePathIn(prefix, "C:\\Games\\SOF2\\base\\mP"), base / "MP") << "first in name order";
}

TEST_F(NativePathTest, ABrokenDriveLinkIsNoDrive) {
    // The folder "gone" is never made, so the link exists but leads nowhere.
    fs::create_directory_symlink(folder / "gone", prefix / "dosdevices" / "e:");
    EXPECT_EQ(ToNativePathIn(prefix, "E:\\Games"), std::nullopt);
}

TEST_F(NativePathTest, DriveZOutsideAnyPrefixIsTheRootFolder) {
    // The folder's absolute path already begins with a slash, so joining it to "Z:" gives a rooted
    // Windows path once the slashes are turned.
    std::string windowsText = "Z:" + elsewhere.string() + "/spiele/soldat\xE9";
    std::replace(windowsText.begin(), windowsText.end(), '/', '\\');
    EXPECT_EQ(ToNativePathThroughZ(windowsText), elsewhere / "Spiele" / "Soldat\xC3\xA9");
    EXPECT_EQ(ToNativePathThroughZ("z:\\"), fs::path("/"));
    EXPECT_EQ(ToNativePathThroughZ("C:\\Games"), std::nullopt);
    EXPECT_EQ(ToNativePathThroughZ("Z:relative"), std::nullopt);
}

TEST_F(NativePathTest, TheSystemsPathsAreThoseOfWineprefix) {
    const test::ScopedEnvironment winePrefix("WINEPREFIX", prefix.c_str());
    const std::string configFile = "C:\\Games\\SOF2\\base\\mp\\sof2mp.cfg";
    EXPECT_EQ(SystemNativePath(configFile),
              prefix / "dosdevices" / "c:" / "Games" / "SOF2" / "base" / "mp" / "sof2mp.cfg");
    // This folder has neither dosdevices nor drive_c, so the fallback for C: finds nothing either.
    EXPECT_EQ(ToNativePathIn(elsewhere, configFile), std::nullopt) << "no C: there";
}

}  // namespace
}  // namespace sof2
