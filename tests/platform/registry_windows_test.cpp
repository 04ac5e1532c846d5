// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launchers/game_places.h"
#include "platform/registry_windows.h"

namespace sof2 {
namespace {

// Checks WindowsRegistry and WindowsUserRegistry against the system's registry. The helpers store
// and fetch values through the Windows API directly, so a mistake in the classes cannot hide
// itself by being made both in writing and in reading. The game's values go under kTestRoot and
// the program's own under kBackupKey, and the fixture deletes both trees before and after each
// test. The tests expect game keys to be read from the 32-bit machine view alone, the backup
// record to fall back to the user's hive, and the player's choice to stay in that hive.
constexpr REGSAM k32 = KEY_WOW64_32KEY;
constexpr REGSAM k64 = KEY_WOW64_64KEY;
const std::wstring kTestRoot = L"SOFTWARE\\sof2test";
// Lies under kTestRoot, so deleting that tree clears it too.
const std::string kGameKey = "SOFTWARE\\sof2test\\Soldier of Fortune II - Double Helix";
const std::wstring kBackupKey = L"SOFTWARE\\Quorvane";
// The same key as kBackupKey, in the narrow text the registry classes take. The two must stay
// equal, or Clean and Fetch would look at a different key from the one under test.
constexpr char kOwnKey[] = "SOFTWARE\\Quorvane";

// Does nothing if the key cannot be opened, as when it does not exist. RegDeleteTreeW without a
// subkey name empties the key but leaves the key itself, and RegDeleteKeyExW refuses a key that
// still has subkeys, so the emptying comes first.
void DeleteTree(HKEY root, REGSAM view, const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_ALL_ACCESS | view, &key) != ERROR_SUCCESS) return;
    RegDeleteTreeW(key, nullptr);
    RegCloseKey(key);
    RegDeleteKeyExW(root, path.c_str(), view, 0);
}

// Writes the bytes exactly as given, so a test can store strings that lack their NUL or have an
// odd length. A failed ASSERT returns from this helper alone; the calling test is marked failed
// but goes on.
void Store(HKEY root, REGSAM view, const std::wstring& path, const std::wstring& value, DWORD type, const void* data,
           DWORD bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE | view, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, value.c_str(), 0, type, static_cast<const BYTE*>(data), bytes), ERROR_SUCCESS);
    RegCloseKey(key);
}

void StoreText(HKEY root, REGSAM view, const std::wstring& path, const std::wstring& value, const std::wstring& text) {
    // The size is in bytes and counts the NUL: "C:\\SOF2" has 7 characters, so (7 + 1) * 2 = 16
    // bytes.
    Store(root, view, path, value, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

struct Stored {
    // Tells a missing value from one that is stored but empty.
    bool found = false;
    DWORD type = 0;
    std::wstring data;  // raw, NUL included
};

Stored Fetch(HKEY root, REGSAM view, const std::wstring& path, const std::wstring& value) {
    Stored out;
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS) return out;
    wchar_t buffer[256] = {};
    // Holds 256 characters, or 512 bytes. For a longer value the query fails and found stays
    // false.
    DWORD bytes = sizeof buffer;
    if (RegQueryValueExW(key, value.c_str(), nullptr, &out.type, reinterpret_cast<BYTE*>(buffer), &bytes) ==
        ERROR_SUCCESS) {
        out.found = true;
        // The byte count includes a stored NUL: "Yes" takes 8 bytes and gives 4 characters here.
        out.data.assign(buffer, bytes / sizeof(wchar_t));
    }
    RegCloseKey(key);
    return out;
}

class WindowsRegistryTest : public ::testing::Test {
protected:
    // Cleaning beforehand too clears away what an interrupted run may have left.
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        for (const REGSAM view : {k32, k64}) {
            DeleteTree(HKEY_LOCAL_MACHINE, view, kTestRoot);
            DeleteTree(HKEY_LOCAL_MACHINE, view, kBackupKey);
        }
        // The user's SOFTWARE key is shared by 32-bit and 64-bit programs, so no view is named
        // here.
        DeleteTree(HKEY_CURRENT_USER, 0, kBackupKey);
        DeleteTree(HKEY_CURRENT_USER, 0, kTestRoot);
    }
    WindowsRegistry registry{kOwnKey};
};

TEST_F(WindowsRegistryTest, GameKeysAreReadFromThe32BitViewOnly) {
    // Each view gets a key of its own name, so a read that looked in the wrong view would find a
    // value where "" is expected.
    StoreText(HKEY_LOCAL_MACHINE, k64, L"SOFTWARE\\sof2test\\Only64", L"InstallPath", L"C:\\Sixty Four");
    StoreText(HKEY_LOCAL_MACHINE, k32, L"SOFTWARE\\sof2test\\Only32", L"InstallPath", L"C:\\Thirty Two");
    EXPECT_EQ(registry.ReadRegString("SOFTWARE\\sof2test\\Only64", "InstallPath"), "");
    EXPECT_EQ(registry.ReadRegString("SOFTWARE\\sof2test\\Only32", "InstallPath"), "C:\\Thirty Two");
    // Key and value names are not case-sensitive.
    EXPECT_EQ(registry.ReadRegString("software\\SOF2TEST\\only32", "installpath"), "C:\\Thirty Two");
}

TEST_F(WindowsRegistryTest, OnlyStringValuesCount) {
    // Widening character by character is right only because the key is plain ASCII.
    const std::wstring key(kGameKey.begin(), kGameKey.end());
    const DWORD number = 1;
    const wchar_t expand[] = L"%ProgramFiles%\\SOF2";
    const wchar_t multi[] = L"C:\\SOF2\0\0";
    const wchar_t unterminated[] = {L'C', L':', L'\\', L'S', L'O', L'F', L'2'};
    const wchar_t inner[] = L"C:\\SOF2\0junk";
    const wchar_t accented[] = L"C:\\Jeux\\\u00C9dition";
    // Greek and Chinese, which no single code page holds together.
    const wchar_t foreign[] = L"C:\\\u03A0\u03B1\u03B9\u03C7\u03BD\u03AF\u03B4\u03B9\u03B1\\\u58EB\u5175";
    // The bytes column is the exact size stored. Plain is 8 characters with the NUL, 16 bytes;
    // OddByteCount is 14 - 1 = 13 bytes, which hold six whole characters, so the last half is
    // dropped and "C:\\SOF" is read. InnerNul ends at its first NUL, and values of other types
    // read as "", REG_EXPAND_SZ included.
    const struct {
        const wchar_t* value;
        DWORD type;
        const void* data;
        DWORD bytes;
        std::string read;
    } cases[] = {
        {L"Plain", REG_SZ, L"C:\\SOF2", 16, "C:\\SOF2"},
        {L"Unterminated", REG_SZ, unterminated, sizeof unterminated, "C:\\SOF2"},
        {L"OddByteCount", REG_SZ, unterminated, sizeof unterminated - 1, "C:\\SOF"},
        {L"InnerNul", REG_SZ, inner, sizeof inner, "C:\\SOF2"},
        {L"Empty", REG_SZ, L"", 2, ""},
        {L"Accented", REG_SZ, accented, sizeof accented, "C:\\Jeux\\\u00C9dition"},
        {L"Foreign", REG_SZ, foreign, sizeof foreign,
         "C:\\\u03A0\u03B1\u03B9\u03C7\u03BD\u03AF\u03B4\u03B9\u03B1\\\u58EB\u5175"},
        {L"Expand", REG_EXPAND_SZ, expand, sizeof expand, ""},
        {L"Multi", REG_MULTI_SZ, multi, sizeof multi, ""},
        {L"Number", REG_DWORD, &number, sizeof number, ""},
    };
    for (const auto& c : cases) Store(HKEY_LOCAL_MACHINE, k32, key, c.value, c.type, c.data, c.bytes);
    for (const auto& c : cases) {
        const std::wstring name = c.value;
        EXPECT_EQ(registry.ReadRegString(kGameKey, std::string(name.begin(), name.end())), c.read)
            << std::string(name.begin(), name.end());
    }
    EXPECT_EQ(registry.ReadRegString(kGameKey, "Missing"), "");
    EXPECT_EQ(registry.ReadRegString("SOFTWARE\\sof2test\\Missing", "InstallPath"), "");
}

TEST_F(WindowsRegistryTest, WriteStoresAStringWithItsNulInThe32BitView) {
    const std::wstring key(kGameKey.begin(), kGameKey.end());
    const DWORD number = 7;
    // A number already stored under the name must be replaced in type as well as in data.
    Store(HKEY_LOCAL_MACHINE, k32, key, L"Value", REG_DWORD, &number, sizeof number);
    registry.WriteRegString(kGameKey, "Value", "Yes \u00E9\u03A3");
    const auto stored = Fetch(HKEY_LOCAL_MACHINE, k32, key, L"Value");
    EXPECT_EQ(stored.type, DWORD{REG_SZ});
    // Six characters and the NUL make 7. The length is given because the constructor would
    // otherwise stop at the NUL.
    EXPECT_EQ(stored.data, std::wstring(L"Yes \u00E9\u03A3\0", 7));
    EXPECT_FALSE(Fetch(HKEY_LOCAL_MACHINE, k64, key, L"Value").found);
    EXPECT_FALSE(Fetch(HKEY_CURRENT_USER, 0, key, L"Value").found) << "only the backup record may go to the user";
}

// Refuses HKEY_LOCAL_MACHINE as a standard user's Windows does; wine grants it.
class StandardUserRegistry : public WindowsRegistry {
public:
    StandardUserRegistry() : WindowsRegistry(kOwnKey) {}

protected:
    // Only creating a key for writing is refused. Reads keep the base class's behaviour, so the
    // tests can see the fallback on its own.
    LSTATUS CreateKeyForWriting(HKEY root, const std::wstring& subKey, REGSAM view, HKEY& key) override {
        if (root == HKEY_LOCAL_MACHINE) return ERROR_ACCESS_DENIED;
        return WindowsRegistry::CreateKeyForWriting(root, subKey, view, key);
    }
};

TEST_F(WindowsRegistryTest, BackupRecordGoesToTheMachineWhenAllowed) {
    registry.WriteRegString("SOFTWARE\\Quorvane", "MadeBackUp", "Yes");
    EXPECT_EQ(Fetch(HKEY_LOCAL_MACHINE, k32, kBackupKey, L"MadeBackUp").data, std::wstring(L"Yes\0", 4));
    EXPECT_FALSE(Fetch(HKEY_LOCAL_MACHINE, k64, kBackupKey, L"MadeBackUp").found);
    EXPECT_FALSE(Fetch(HKEY_CURRENT_USER, 0, kBackupKey, L"MadeBackUp").found);
    EXPECT_EQ(registry.ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Yes");
}

TEST_F(WindowsRegistryTest, BackupRecordFallsBackToTheUserWhenTheMachineRefuses) {
    StandardUserRegistry standardUser;
    // Shows that no record exists in either hive before the write.
    EXPECT_EQ(standardUser.ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "");
    standardUser.WriteRegString("SOFTWARE\\Quorvane", "MadeBackUp", "Yes");
    EXPECT_FALSE(Fetch(HKEY_LOCAL_MACHINE, k32, kBackupKey, L"MadeBackUp").found);
    EXPECT_EQ(Fetch(HKEY_CURRENT_USER, 0, kBackupKey, L"MadeBackUp").data, std::wstring(L"Yes\0", 4));
    // The next start finds it, whoever runs it.
    EXPECT_EQ(standardUser.ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Yes");
    // The ordinary registry finds the user's record as well, as the machine has none.
    EXPECT_EQ(registry.ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), "Yes");
}

// The machine's value wins if it is not empty, otherwise the user's is read: "" with "Done" gives
// "Done", while "Yes" with "Other" gives "Yes".
TEST_F(WindowsRegistryTest, EitherNonEmptyBackupRecordCounts) {
    const struct {
        const wchar_t* machine;  // nullptr: no value
        const wchar_t* user;
        std::string read;
    } cases[] = {
        {L"Yes", nullptr, "Yes"},  {nullptr, L"Yes", "Yes"}, {L"", L"Done", "Done"},
        {L"Yes", L"Other", "Yes"}, {L"", L"", ""},           {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // A nullptr stands for no value at all, so what the previous case stored has to go first.
        Clean();
        if (c.machine) StoreText(HKEY_LOCAL_MACHINE, k32, kBackupKey, L"MadeBackUp", c.machine);
        if (c.user) StoreText(HKEY_CURRENT_USER, 0, kBackupKey, L"MadeBackUp", c.user);
        EXPECT_EQ(registry.ReadRegString("SOFTWARE\\Quorvane", "MadeBackUp"), c.read)
            << (c.machine ? "machine set" : "machine unset") << ", " << (c.user ? "user set" : "user unset");
    }
}

TEST_F(WindowsRegistryTest, TheUserHiveIsNotReadForTheGame) {
    const std::wstring key(kGameKey.begin(), kGameKey.end());
    // Unlike the backup record, a game key has no fallback to the user's hive.
    StoreText(HKEY_CURRENT_USER, 0, key, L"InstallPath", L"C:\\SOF2");
    EXPECT_EQ(registry.ReadRegString(kGameKey, "InstallPath"), "");
}

TEST_F(WindowsRegistryTest, ThePlayersChoiceLivesInTheUserHiveAlone) {
    WindowsUserRegistry user;
    // A different value in the machine's hive, which must be neither read nor overwritten. The
    // leading line break is part of the text and has to survive the round trip.
    StoreText(HKEY_LOCAL_MACHINE, k32, kBackupKey, L"Installation", L"\nC:\\Machine\\base\\mp");
    EXPECT_EQ(user.ReadRegString("SOFTWARE\\Quorvane", "Installation"), "") << "not the machine's";
    user.WriteRegString("SOFTWARE\\Quorvane", "Installation", "\nC:\\Games\\SOF2\\base\\mp");
    EXPECT_EQ(Fetch(HKEY_CURRENT_USER, 0, kBackupKey, L"Installation").data,
              std::wstring(L"\nC:\\Games\\SOF2\\base\\mp") + L'\0');
    EXPECT_EQ(Fetch(HKEY_LOCAL_MACHINE, k32, kBackupKey, L"Installation").data,
              std::wstring(L"\nC:\\Machine\\base\\mp") + L'\0');
    // The registry that MakeUserRegistry hands out must read the same record.
    EXPECT_EQ(MakeUserRegistry(SystemFiles())->ReadRegString("SOFTWARE\\Quorvane", "Installation"),
              "\nC:\\Games\\SOF2\\base\\mp");
}

}  // namespace
}  // namespace sof2
