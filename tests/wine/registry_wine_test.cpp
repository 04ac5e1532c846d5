// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "launchers/game_places.h"
#include "platform/user_folders.h"
#include "support/memory_files.h"
#include "support/prefix_registry.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/unreadable_file.h"
#include "wine/registry_wine.h"
#include "wine/wine_prefix.h"

namespace sof2 {
namespace {

using test::ReadBytes;
using test::ScopedEnvironment;
using test::TempFolder;
using test::WriteBytes;

// Checks which registry values a Wine prefix gives and where written ones go. The fixture gives
// each test a temporary folder with an empty prefix; a test puts a system.reg text there and reads
// it through a Registry from RegistryOf. Reads draw on that system.reg and on the program's own
// file outside the prefix, while writes go to the own file under a key that carries the prefix's
// path. Where a test builds a new Registry for each call, what it reads back has been through the
// file. The last test covers how environment variables choose the prefix and the own folder.
constexpr char kGameKey[] = "SOFTWARE\\Activision\\Soldier of Fortune II - Double Helix";

// The arch mark decides whether a prefix has a 32-bit view, so each case must state it. keys
// follows on directly and brings its own section headers.
std::string SystemReg(const std::string& arch, const std::string& keys) {
    return "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=" + arch + "\n" + keys;
}

// Both arguments go in as they stand in the file, with each backslash already doubled. keyPrefix
// must end in a doubled backslash, since "Activision" is joined straight on.
std::string GameKey(const std::string& keyPrefix, const std::string& installPath) {
    return "\n[" + keyPrefix +
           "Activision\\\\Soldier of Fortune II - Double Helix] 1700000000\n#time=1da\n"
           "\"InstallPath\"=\"" +
           installPath + "\"\n";
}

class WineRegistryTest : public ::testing::Test {
protected:
    // Declared first because prefix and ownFile are built from it: members are initialised in the
    // order of their declaration.
    TempFolder folder;
    std::filesystem::path prefix = folder / "prefix";
    // Just a path at this point: SetUp makes neither the file nor its folders, so the first write
    // has to create them.
    std::filesystem::path ownFile = folder / "config" / "quorvane" / "registry.reg";

    void SetUp() override { std::filesystem::create_directories(prefix); }
    void WriteSystemReg(const std::string& text) { WriteBytes(prefix / "system.reg", text); }
    // The registry of the prefix at root, its records in ownFile.
    std::unique_ptr<Registry> RegistryOf(const std::filesystem::path& root) {
        return test::PrefixRegistry(SystemFiles(), root, ownFile);
    }
    // Builds a new Registry for each call, so nothing parsed for an earlier text can answer for
    // the present one.
    std::string ReadInstallPath() { return RegistryOf(prefix)->ReadRegString(kGameKey, "InstallPath"); }
};

TEST_F(WineRegistryTest, FindsTheGameInBothKindsOfPrefix) {
    struct Case {
        const char* what;
        std::string file;
        std::string installPath;
    };
    // Four backslashes in this source are two in the file and one in the value: "C:\\\\SOF2" is
    // stored as C:\\SOF2 and read as C:\SOF2. A win64 prefix is asked for the Wow6432Node key
    // first and the plain key second; a win32 prefix is asked for the plain key alone. File text
    // is Unicode, the result is in the game's code page: \xe9 becomes the byte 0xE9, and \x65e5,
    // which has no byte there, becomes '?'.
    const Case cases[] = {
        {"32-bit prefix", SystemReg("win32", GameKey("Software\\\\", "C:\\\\Games\\\\SOF2")), "C:\\Games\\SOF2"},
        {"64-bit prefix, 32-bit view", SystemReg("win64", GameKey("Software\\\\Wow6432Node\\\\", "C:\\\\SOF2")),
         "C:\\SOF2"},
        {"64-bit prefix, the 32-bit view wins",
         SystemReg("win64",
                   GameKey("Software\\\\", "C:\\\\Plain") + GameKey("Software\\\\Wow6432Node\\\\", "C:\\\\Wow")),
         "C:\\Wow"},
        {"64-bit prefix, plain key when the 32-bit view lacks it",
         SystemReg("win64", GameKey("Software\\\\", "C:\\\\Plain") + GameKey("Software\\\\Wow6432Node\\\\", "")),
         "C:\\Plain"},
        {"32-bit prefix has no 32-bit view", SystemReg("win32", GameKey("Software\\\\Wow6432Node\\\\", "C:\\\\Wow")),
         ""},
        {"letter case of the key", SystemReg("win64", GameKey("SOFTWARE\\\\wow6432node\\\\", "C:\\\\SOF2")),
         "C:\\SOF2"},
        {"text up to the first NUL", SystemReg("win32", GameKey("Software\\\\", "C:\\\\SOF2\\0junk")), "C:\\SOF2"},
        {"characters in the code page", SystemReg("win32", GameKey("Software\\\\", "C:\\\\Jeux\\\\\\xe9t\\xe9")),
         "C:\\Jeux\\\xE9t\xE9"},
        {"characters outside the code page", SystemReg("win32", GameKey("Software\\\\", "C:\\\\\\x65e5")), "C:\\?"},
        {"garbled file",
         "\x7F"
         "ELF\x02\x01\x01" +
             std::string(40, '\0'),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the text of the round before; the rows share one prefix.
        WriteSystemReg(c.file);
        EXPECT_EQ(ReadInstallPath(), c.installPath);
    }
}

TEST_F(WineRegistryTest, MissingOrUnreadableFileReadsAsNoValue) {
    // SetUp makes the prefix folder but no system.reg, so this is the missing file. The caller
    // gets the same empty text as for an absent value.
    EXPECT_EQ(ReadInstallPath(), "");
    // Held in a named object, because a temporary would be gone before the read below.
    const test::UnreadableFile unreadable(prefix / "system.reg");
    EXPECT_EQ(ReadInstallPath(), "");
}

TEST_F(WineRegistryTest, ParsesAgainOnlyWhenTheFileChanged) {
    // One Registry serves the whole test. ReadInstallPath would make a new one for each read and
    // so could not show what is kept between reads.
    const auto registry = RegistryOf(prefix);
    EXPECT_EQ(registry->ReadRegString(kGameKey, "InstallPath"), "");

    WriteSystemReg(SystemReg("win32", GameKey("Software\\\\", "C:\\\\AAAA")));
    EXPECT_EQ(registry->ReadRegString(kGameKey, "InstallPath"), "C:\\AAAA") << "a new file is read";
    const auto stamp = std::filesystem::last_write_time(prefix / "system.reg");

    // Same size, same time: the parsed values are kept.
    WriteSystemReg(SystemReg("win32", GameKey("Software\\\\", "C:\\\\BBBB")));
    // Writing gave the file a new time. Putting the old one back leaves the text as the sole
    // difference: AAAA and BBBB are equally long, so neither size nor time shows the change.
    std::filesystem::last_write_time(prefix / "system.reg", stamp);
    EXPECT_EQ(registry->ReadRegString(kGameKey, "InstallPath"), "C:\\AAAA");

    // The text is still the BBBB one; only the time moves. A whole second shows even where file
    // times have no fractions.
    std::filesystem::last_write_time(prefix / "system.reg", stamp + std::chrono::seconds(1));
    EXPECT_EQ(registry->ReadRegString(kGameKey, "InstallPath"), "C:\\BBBB") << "a newer time is read";

    WriteSystemReg(SystemReg("win32", GameKey("Software\\\\", "C:\\\\CCCCC")));
    // The same time as at the last read, so the one byte that CCCCC is longer than BBBB must be
    // what causes the new parse.
    std::filesystem::last_write_time(prefix / "system.reg", stamp + std::chrono::seconds(1));
    EXPECT_EQ(registry->ReadRegString(kGameKey, "InstallPath"), "C:\\CCCCC") << "a new size is read";

    std::filesystem::remove(prefix / "system.reg");
    EXPECT_EQ(registry->ReadRegString(kGameKey, "InstallPath"), "") << "a removed file has no values";
}

TEST_F(WineRegistryTest, WrittenValuesLiveOutsideThePrefix) {
    const std::string systemReg = SystemReg("win64", GameKey("Software\\\\Wow6432Node\\\\", "C:\\\\SOF2"));
    WriteSystemReg(systemReg);
    // This Registry is gone at the end of the statement, so the value must be in the file by then
    // for the read below to find it.
    RegistryOf(prefix)->WriteRegString("SOFTWARE\\Quorvane", "MadeBackUp", "Yes");

    EXPECT_EQ(ReadBytes(prefix / "system.reg"), systemReg);
    // The one entry is system.reg itself; a temporary or second registry file left beside it would
    // make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(prefix), {}), 1) << "nothing else is put in the prefix";
    ASSERT_TRUE(std::filesystem::is_regular_file(ownFile));
    // Key and value name are asked for in another letter case than they were written in, and still
    // match.
    EXPECT_EQ(RegistryOf(prefix)->ReadRegString("Software\\quorvane", "madebackup"), "Yes");
}

// The own file holds every prefix's record and the player's choice: a write
// while it cannot be read must not put one value in place of them all.
TEST_F(WineRegistryTest, AWriteKeepsTheOtherRecordsOrLeavesTheFileAlone) {
    WineRegistryText other;
    // A record's key is the prefix's path, a backslash, then the registry key, so this one belongs
    // to a prefix at /elsewhere.
    other.Set("/elsewhere\\SOFTWARE\\Quorvane", "MadeBackUp", "Yes");
    const std::string before = FormatWineRegistry(other);
    test::MemoryFiles files;
    files.files[ownFile] = before;

    // Makes reads end in an error while the bytes stay in files.files, where the test can still
    // compare them.
    files.readEnds = ReadOutcome{false, {}, "Input/output error", false, {}};
    test::PrefixRegistry(files, prefix, ownFile)->WriteRegString("SOFTWARE\\Quorvane", "MadeBackUp", "Yes");
    EXPECT_EQ(files.files[ownFile], before) << "a file that cannot be read is left as it is";

    // The same write is tried again with reading restored, which shows that the failed read was
    // what held it back.
    files.readEnds.reset();
    test::PrefixRegistry(files, prefix, ownFile)->WriteRegString("SOFTWARE\\Quorvane", "MadeBackUp", "Yes");
    const auto after = ParseWineRegistry(files.files[ownFile]);
    EXPECT_EQ(after.Find("/elsewhere\\SOFTWARE\\Quorvane", "MadeBackUp"), "Yes") << "the other record stays";
    // One key for /elsewhere and one for this prefix. A count of 1 would mean that a record was
    // lost or that both were put under one key.
    EXPECT_EQ(after.keys.size(), 2u) << "this prefix's record is added";
}

TEST_F(WineRegistryTest, EachPrefixKeepsItsOwnRecord) {
    // Not created on disk: a record can be kept for a path where no folder exists.
    const auto other = folder / "other-prefix";
    RegistryOf(prefix)->WriteRegString("SOFTWARE\\Quorvane", "MadeBackUp", "Yes");
    // Same key and value name as the line above. Without the path in the record's key, "Other"
    // would replace "Yes".
    RegistryOf(other)->WriteRegString("SOFTWARE\\Quorvane", "MadeBackUp", "Other");

    // Joining an empty part adds a trailing slash; the path must still lead to the same record.
    EXPECT_EQ(RegistryOf(prefix / "")->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Yes");
    EXPECT_EQ(RegistryOf(other)->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Other");
    EXPECT_EQ(RegistryOf(folder / "third")->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "");
}

// Paths that differ only in case are two prefixes; a prefix reached through
// a link is one.
TEST_F(WineRegistryTest, ARecordBelongsToThePrefixsRealPathWithItsCase) {
    const auto upper = folder / "Games" / "SOF2";
    const auto lower = folder / "games" / "sof2";
    // Both folders must exist side by side, so this test needs a file system that tells letter
    // case apart.
    std::filesystem::create_directories(upper);
    std::filesystem::create_directories(lower);
    std::filesystem::create_directory_symlink(upper, folder / "link");
    RegistryOf(upper)->WriteRegString("SOFTWARE\\Quorvane", "MadeBackUp", "Yes");

    // Registry names match without regard to case, so a record found by the bare path alone would
    // turn up here as well.
    EXPECT_EQ(RegistryOf(lower)->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "");
    EXPECT_EQ(RegistryOf(folder / "link")->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Yes");
    // The path goes up and back down again, and has to be resolved before the record is looked
    // for.
    EXPECT_EQ(RegistryOf(upper / ".." / "SOF2")->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Yes");
    // The other direction: a write for the lower-case path must add a record, not replace the one
    // of the upper-case path.
    RegistryOf(lower)->WriteRegString("SOFTWARE\\Quorvane", "MadeBackUp", "Lower");
    EXPECT_EQ(RegistryOf(upper)->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Yes");
    EXPECT_EQ(RegistryOf(lower)->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Lower");
}

// Kept by an earlier version under the path as given: the backup it records
// is not made again over the copy it made.
TEST_F(WineRegistryTest, ARecordKeptUnderThePlainPathStillCounts) {
    const auto old = folder / "Old";
    // SetUp leaves the own file's folder unmade, and here the file is put there by hand instead of
    // by WriteRegString.
    std::filesystem::create_directories(ownFile.parent_path());
    WriteBytes(ownFile,
               "WINE REGISTRY Version 2\n\n[" + old.string() + "\\\\SOFTWARE\\\\Quorvane] 1\n\"MadeBackUp\"=\"Yes\"\n");
    EXPECT_EQ(RegistryOf(old)->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Yes");
}

TEST_F(WineRegistryTest, ARecordInThePrefixCountsToo) {
    // Left there by the Windows build of the program run under Wine.
    WriteSystemReg(SystemReg("win64", "\n[Software\\\\Wow6432Node\\\\Quorvane] 1\n\"MadeBackUp\"=\"Yes\"\n"));
    // No own file exists in this test, so the answer can come only from system.reg, through its
    // 32-bit view.
    EXPECT_EQ(RegistryOf(prefix)->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Yes");
}

TEST_F(WineRegistryTest, ThePlayersOwnValuesStandApartFromEveryPrefix) {
    // Leads MakeUserRegistry to the fixture's config folder, the one ownFile lies in, and away
    // from the settings of whoever runs the test.
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", (folder / "config").c_str());
    // Holds a line break and backslashes, which have to be escaped in the file and come back
    // unchanged.
    const std::string text = "/home/p/Games/sof2\nC:\\Games\\SOF2\\base\\mp";
    MakeUserRegistry(SystemFiles())->WriteRegString("SOFTWARE\\Quorvane", "Installation", text);

    EXPECT_EQ(MakeUserRegistry(SystemFiles())->ReadRegString("SOFTWARE\\Quorvane", "Installation"), text);
    EXPECT_EQ(RegistryOf(prefix)->ReadRegString("SOFTWARE\\Quorvane", "Installation"), "");
    // Now the reverse: a prefix's record must not show up among the player's values, although both
    // kinds share one file.
    RegistryOf(prefix)->WriteRegString("SOFTWARE\\Quorvane", "MadeBackUp", "Yes");
    EXPECT_EQ(MakeUserRegistry(SystemFiles())->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "");
    EXPECT_EQ(RegistryOf(prefix)->ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Yes");
}

TEST(WinePrefix, ComesFromTheEnvironment) {
    struct Case {
        // Null stands for a variable that is not set, which differs from one set to an empty text.
        const char* winePrefix;
        const char* xdgConfigHome;
        const char* home;
        std::optional<std::filesystem::path> prefix;
        std::optional<std::filesystem::path> ownFolder;
    };
    // A relative path is passed over in favour of the default under HOME. In the last row
    // WINEPREFIX is enough for the prefix, but the own folder needs XDG_CONFIG_HOME or HOME and so
    // is none.
    const Case cases[] = {
        {"/games/sof2", "/cfg", "/home/p", "/games/sof2", "/cfg/quorvane"},
        {nullptr, nullptr, "/home/p", "/home/p/.wine", "/home/p/.config/quorvane"},
        {"relative/prefix", "relative/cfg", "/home/p", "/home/p/.wine", "/home/p/.config/quorvane"},
        {"", "", "/home/p", "/home/p/.wine", "/home/p/.config/quorvane"},
        {nullptr, nullptr, nullptr, std::nullopt, std::nullopt},
        {"/games/sof2", nullptr, nullptr, "/games/sof2", std::nullopt},
    };
    for (const auto& c : cases) {
        // All three variables are given in every round, so the values of the machine running the
        // test do not decide a row.
        ScopedEnvironment winePrefix("WINEPREFIX", c.winePrefix);
        ScopedEnvironment xdgConfigHome("XDG_CONFIG_HOME", c.xdgConfigHome);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(WinePrefix(), c.prefix) << (c.winePrefix ? c.winePrefix : "(unset)");
        EXPECT_EQ(OwnConfigFolder(), c.ownFolder) << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)");
    }
}

}  // namespace
}  // namespace sof2
