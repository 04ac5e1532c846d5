// SPDX-License-Identifier: MIT
// The game in a folder whose name no code page spells, found through the
// system's own registry and edited there, as the program does on Windows.
#include <gtest/gtest.h>
#include <windows.h>

#include "launchers/game_keys.h"
#include "launchers/game_places.h"
#include "name/set_name.h"
#include "platform/native_path.h"
#include "startup/startup_routine.h"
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

// Plants an install path in the registry, lets one tick of the start-up find it, and then sets the
// name through the native path the start-up handed to the view. The folder's name stays wide on
// its way into the registry and is compared as UTF-8 in the recorded calls. Widening char by char,
// as here, is right only for ASCII, so it serves the key and value names and not the folder. The
// registry keys are the machine's own and outlive a process, so a guard object clears them before
// and after, while the user's settings live in memory.
std::wstring Wide(const char* ascii) { return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii)); }

// The game's key and the backup record in HKEY_LOCAL_MACHINE's 32-bit view,
// as the installer and the program leave them; removed afterwards.
class InstalledGame {
public:
    explicit InstalledGame(const fs::path& folder) {
        // A run that was cut short never reached its destructor, and its keys would still be
        // there.
        Clean();
        HKEY key = nullptr;
        const std::wstring text = folder.wstring();
        // The 32-bit view is named outright, so that a 64-bit build of the test writes to the same
        // place as a 32-bit one. If the key cannot be created, stored_ stays false.
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, Wide(kFullGameKey).c_str(), 0, nullptr, 0,
                            KEY_SET_VALUE | KEY_WOW64_32KEY, nullptr, &key, nullptr) != ERROR_SUCCESS)
            return;
        // The size is in bytes and includes the closing null: a path of 20 characters takes (20 +
        // 1) * 2 = 42.
        stored_ =
            RegSetValueExW(key, Wide(kInstallPathValue).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
        RegCloseKey(key);
    }
    ~InstalledGame() { Clean(); }
    // A copy would delete the keys when it went, while the first object still counted on them.
    InstalledGame(const InstalledGame&) = delete;
    InstalledGame& operator=(const InstalledGame&) = delete;

    // A constructor cannot use gtest's ASSERT macros, so the test asks here whether the path was
    // written.
    bool stored() const { return stored_; }

private:
    // A key that cannot be opened, as when it does not exist, is passed over silently, so clearing
    // twice does no harm.
    static void DeleteTree(HKEY root, REGSAM view, const char* path) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, Wide(path).c_str(), 0, KEY_ALL_ACCESS | view, &key) != ERROR_SUCCESS) return;
        // Empties the key of its values and subkeys but leaves the key itself. It has to come
        // first, as RegDeleteKeyExW does not delete a key that has subkeys.
        RegDeleteTreeW(key, nullptr);
        RegCloseKey(key);
        RegDeleteKeyExW(root, Wide(path).c_str(), view, 0);
    }
    // Whole keys go, not just the value written above. The program's own key is cleared under both
    // roots.
    static void Clean() {
        DeleteTree(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, kFullGameKey);
        DeleteTree(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, kOwnKey);
        DeleteTree(HKEY_CURRENT_USER, 0, kOwnKey);
    }

    bool stored_ = false;
};

TEST(InstallRecord, ANameNoCodePageSpellsIsFoundAndWrittenThrough) {
    test::TempFolder temp;
    // Greek and Chinese: no ANSI code page holds both.
    const fs::path install = temp.path() / L"\u03A3\u03C4\u03C1\u03B1\u03C4\u03B9\u03CE\u03C4\u03B7\u03C2 \u58EB\u5175";
    const fs::path mp = install / "base" / "mp";
    fs::create_directories(mp);
    WriteBytes(mp / "sof2mp.cfg", "seta name \"Old\"\r\n");
    // Declared after the temporary folder, so the registry entry goes before the folder it points
    // to.
    const InstalledGame game(install);
    ASSERT_TRUE(game.stored());

    const auto places = MakeSystemGamePlaces(GameKeys(), SystemFiles());
    MemoryRegistry user;
    test::ScriptedDialogs dialogs;
    test::RecordingView view;
    StartupRoutine(*places, user, dialogs, view).Tick();
    ASSERT_EQ(view.calls.back(), "stop timer");
    const std::string configDir = WideToUtf8(mp.wstring());
    // Counted from the end, since only the last three calls matter here: the folder, the name,
    // then the timer's stop.
    EXPECT_EQ(view.calls.at(view.calls.size() - 3), "config folder " + configDir);
    EXPECT_EQ(view.calls.at(view.calls.size() - 2), "mpname Old");
    // The backup is there before the name is set, so it comes from the start-up and holds the file
    // as it was.
    EXPECT_EQ(ReadBytes(mp / "sof2mp.cfg_old"), "seta name \"Old\"\r\n");

    const auto configFile = view.paths(configDir + "\\sof2mp.cfg");
    ASSERT_TRUE(configFile);
    test::SetMpName(*configFile, "New", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(mp / "sof2mp.cfg"), "seta name \"New\"\r\n");
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: multiplayer name set to New"});
}

}  // namespace
}  // namespace sof2
