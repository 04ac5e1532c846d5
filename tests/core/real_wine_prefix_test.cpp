// SPDX-License-Identifier: MIT
// The prefix reader and the path mapping against a prefix made by Wine, its
// keys and files written by Wine's own programs (tests/core/fill-wine-prefix).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/native_path.h"
#include "platform/native_path_wine.h"
#include "platform/registry_wine.h"
#include "startup/game_location.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace sof2 {
namespace {

using test::ReadBytes;
using test::ScopedEnvironment;
using test::TempFolder;
namespace fs = std::filesystem;

// Runs against the prefix named by the environment, which the tests read but must not change;
// whatever they write goes to a temporary folder.
class RealWinePrefixTest : public ::testing::Test {
protected:
    fs::path prefix;
    TempFolder own;
    // Uses own in its initializer, so it must be declared after it.
    fs::path ownFile = own / "registry.reg";

    void SetUp() override {
        const char* folder = std::getenv("SOF2_WINE_TEST_PREFIX");
        // A missing variable fails the test rather than skipping it, and the fatal assertion
        // returns before the null pointer reaches prefix. GoogleTest then leaves out the test
        // body.
        ASSERT_NE(folder, nullptr) << "SOF2_WINE_TEST_PREFIX names the prefix that fill-wine-prefix filled";
        prefix = folder;
        ASSERT_TRUE(fs::is_regular_file(prefix / "system.reg")) << prefix;
    }

    // Every file at the top of the prefix, the registry files among them.
    std::map<fs::path, std::string> TopFiles() const {
        // Holds whole contents by file name, so comparing two of these maps shows a changed byte
        // as well as a file added or removed. Subfolders are not entered.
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
    // A missing key and a value of another type both read as an empty string, so the caller cannot
    // tell them apart.
    const Case cases[] = {
        {"the 32-bit view before the 64-bit one", kFullGameKey, kInstallPathValue, "C:\\Games\\SOF2"},
        {"REG_EXPAND_SZ does not count", kFullGameKey, "EXEString", ""},
        {"REG_DWORD does not count", kFullGameKey, "Version", ""},
        {"the plain key when the 32-bit view lacks the value", kFullGameKey, "Language", "en"},
        {"key and value stored in other letter case, text outside ASCII", kTestReleaseKey, kInstallPathValue,
         "C:\\Spiele\\S\xF6ldner"},
        {"no such key", "SOFTWARE\\Activision\\Soldier of Fortune", kInstallPathValue, ""},
    };
    const auto registry = MakeWineRegistry(prefix, ownFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(registry->ReadRegString(c.key, c.value), c.text);
    }
}

TEST_F(RealWinePrefixTest, TheProgramFindsTheGameThroughWINEPREFIX) {
    const ScopedEnvironment winePrefix("WINEPREFIX", prefix.c_str());
    // Points the configuration folder at the temporary one, so settings of the user running the
    // tests do not come into play.
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", own.path().c_str());

    const auto configDir = FindConfigDir(*MakeSystemRegistry());
    // The install path C:\\Games\\SOF2 from the registry with base\\mp added; it is still a
    // Windows path, which ToNativePath turns into one that can be opened.
    ASSERT_EQ(configDir, std::optional<std::string>("C:\\Games\\SOF2\\base\\mp"));
    const auto configFile = ToNativePath(ConfigFileIn(*configDir));
    ASSERT_TRUE(configFile);
    // Compares the files themselves, not the spelling of their paths, so a route through a link to
    // the drive also passes.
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
    // The second case differs in letter case and in encoding: \xF6 is ö as a single byte, while
    // the name on disk has \xC3\x96, Ö in UTF-8. The mapping has to convert the text and then
    // match it without regard to case, also outside ASCII.
    const Case cases[] = {
        {"C:\\Games\\SOF2\\base\\mp\\sof2mp.cfg", "Games/SOF2/base/mp/sof2mp.cfg", "seta name FullGame\r\n"},
        {"C:\\Spiele\\S\xF6ldner\\demo\\mp\\sof2mp.cfg", "spiele/S\xC3\x96LDNER/DEMO/Mp/sof2mp.cfg",
         "seta name TestRelease\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowsPath);
        // Takes the prefix as an argument, so this test needs no WINEPREFIX.
        const auto path = ToNativePathIn(prefix, c.windowsPath);
        ASSERT_TRUE(path);
        ASSERT_TRUE(fs::exists(*path)) << *path;
        EXPECT_TRUE(fs::equivalent(*path, prefix / "drive_c" / c.underDriveC)) << *path;
        EXPECT_EQ(ReadBytes(*path), c.bytes) << *path;
    }
}

TEST_F(RealWinePrefixTest, TheBackupRecordStaysOutOfThePrefix) {
    const auto before = TopFiles();
    // Makes sure the snapshot holds the registry; two empty maps would compare equal and prove
    // nothing.
    ASSERT_TRUE(before.count("system.reg"));

    MakeWineRegistry(prefix, ownFile)->WriteRegString(kOwnKey, kBackupRecordValue, "Yes");

    // A newly made registry reads the value back, so it has to come from ownFile and not from the
    // memory of the object that wrote it.
    EXPECT_EQ(MakeWineRegistry(prefix, ownFile)->ReadRegString(kOwnKey, kBackupRecordValue), "Yes");
    EXPECT_EQ(MakeWineRegistry(prefix, own / "other.reg")->ReadRegString(kOwnKey, kBackupRecordValue), "")
        << "the prefix itself holds no record";
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the contents of the registry
    // files when it fails.
    EXPECT_TRUE(TopFiles() == before) << "a file of the prefix changed";
}

}  // namespace
}  // namespace sof2
