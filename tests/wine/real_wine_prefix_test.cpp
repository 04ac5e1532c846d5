// SPDX-License-Identifier: MIT
// The prefix reader and the path mapping against a prefix made by Wine, its
// keys and files written by Wine's own programs (tests/helpers/fill-wine-prefix).
#include <gtest/gtest.h>

#include <string>

#include "launchers/game_keys.h"
#include "launchers/game_places.h"
#include "startup/first_backup.h"
#include "support/prefix_registry.h"
#include "support/real_wine_prefix.h"
#include "support/temp_folder.h"
#include "wine/native_path_wine.h"
#include "wine/registry_wine.h"

namespace sof2 {
namespace {

using test::ReadBytes;
namespace fs = std::filesystem;

using test::RealWinePrefixTest;

// An empty expected text means that nothing may be read: a value of another type and a missing key
// give the same empty string, so the trace text tells which rule a failing row broke.
TEST_F(RealWinePrefixTest, ReadsTheStringValuesOfThe32BitView) {
    struct Case {
        const char* what;
        const char* key;
        const char* value;
        // One byte per character, as the game keeps text: \xF6 is a single byte here, not the two
        // that UTF-8 would use.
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

// Wine wrote each file through its Windows path; the mapping must reach the
// very file Wine chose, letter case and all.
TEST_F(RealWinePrefixTest, MapsPathsToTheFilesWineWrote) {
    struct Case {
        std::string windowsPath;
        // The path as the disk spells it, in UTF-8. The second row differs from its Windows path
        // in encoding and in letter case: byte \xF6 there, the capital \xC3\x96 here.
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
        // ASSERT, since equivalent throws for a file that does not exist.
        ASSERT_TRUE(fs::exists(*path)) << *path;
        // Compares the files themselves, not their spelling, so a path in other letter case passes
        // only if it reaches the same file.
        EXPECT_TRUE(fs::equivalent(*path, prefix / "drive_c" / c.underDriveC)) << *path;
        EXPECT_EQ(ReadBytes(*path), c.bytes) << *path;
    }
}

TEST_F(RealWinePrefixTest, TheBackupRecordStaysOutOfThePrefix) {
    const auto before = TopFiles();
    // Shows that the snapshot saw the prefix's files; two empty snapshots would also compare equal
    // at the end.
    ASSERT_TRUE(before.count("system.reg"));

    // The write and each read use a registry of their own, so the record has to come back through
    // ownFile.
    test::PrefixRegistry(SystemFiles(), prefix, ownFile)->WriteRegString(kOwnKey, kBackupRecordValue, "Yes");

    EXPECT_EQ(test::PrefixRegistry(SystemFiles(), prefix, ownFile)->ReadRegString(kOwnKey, kBackupRecordValue), "Yes");
    EXPECT_EQ(
        test::PrefixRegistry(SystemFiles(), prefix, own / "other.reg")->ReadRegString(kOwnKey, kBackupRecordValue), "")
        << "the prefix itself holds no record";
    EXPECT_TRUE(TopFiles() == before) << "a file of the prefix changed";
}

}  // namespace
}  // namespace sof2
