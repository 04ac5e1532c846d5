// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "forms/startup_driver.h"
#include "launchers/game_keys.h"
#include "platform/native_path.h"
#include "startup/first_backup.h"
#include "startup/game_location.h"
#include "support/caption.h"
#include "support/fixed_places.h"
#include "support/memory_registry.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/win32_input.h"
#include "text/wide_text.h"
#include "win32/win32_event_waiter.h"
#include "win32/win32_shell.h"
#include "win32/win32_timer.h"

namespace sof2 {

using test::MemoryRegistry;
namespace {

// Every status the splash shows, gathered by a timer, which also runs
// inside the start-up's pauses.
std::vector<std::string>* statuses = nullptr;
// Watch is a plain callback without a context argument, so it reaches the running test through
// these two pointers; SetUp sets both before a test can start the timer.
WindowController* watched = nullptr;

void CALLBACK Watch(HWND, UINT, UINT_PTR, DWORD) {
    const std::string status = test::CaptionOf(*watched, kSplashStatus);
    // Only a change is recorded: a status seen on ten ticks in a row gives one entry, and the list
    // reads as the order of the statuses.
    if (statuses->empty() || statuses->back() != status) statuses->push_back(status);
}

// The splash, its timer and the hand-over to main, on the real windows, with
// the game in a folder of its own.
class Win32StartupTest : public ::testing::Test {
protected:
    // The order of these fields matters: they are built from top to bottom and destroyed in
    // reverse. The timer needs the splash's window, and the driver is given the fields above it,
    // so it comes after them.
    test::TempFolder game;
    MemoryRegistry registry;
    MemoryRegistry user;
    test::FixedPlaces places{{{"Windows", {}, test::Lent(registry), SystemNativePath}}};
    test::ScriptedDialogs dialogs;
    Win32Shell windows{dialogs};
    Win32Timer timer{windows.window(WindowId::LoadUp).handle()};
    Win32EventWaiter waiter;
    StartupDriver startup{windows.program(), windows, timer, waiter, places, user, dialogs};
    std::vector<std::string> seen;
    int ends = 0;

    void SetUp() override {
        // Ending the program is only counted here, so a test can press exit and still go on with
        // the same windows.
        windows.endProgram = [this] { ++ends; };
        std::filesystem::create_directories(MpFolder());
        statuses = &seen;
        watched = &windows.program();
    }
    // The list is a member of the fixture and goes with it, so the global pointer must not be left
    // on it.
    void TearDown() override { statuses = nullptr; }

    std::filesystem::path MpFolder() const { return game.path() / "base" / "mp"; }
    std::string InstallPath() const { return WideToUtf8(game.path().wstring()); }
    void InstallGame() { registry.WriteRegString(kFullGameKey, kInstallPathValue, InstallPath()); }
    // A press on the splash's control of that name.
    void PressSplash(std::string_view control) {
        FormWindow& splash = windows.window(WindowId::LoadUp);
        // The message goes to the splash's own window at a point on the control, so the window has
        // to find the control from the position.
        SendMessageW(splash.handle(), WM_LBUTTONDOWN, 0, test::At(splash, test::On(splash, control)));
    }
};

TEST_F(Win32StartupTest, FirstStartBacksUpAndHandsOverToMain) {
    test::WriteBytes(MpFolder() / "sof2mp.cfg", "seta name \"^1Foo\x1C\"\nbind F5 \"say gg\"");
    InstallGame();
    startup.Start();
    const UINT_PTR watch = SetTimer(nullptr, 0, 20, Watch);
    // One look by hand before messages are pumped catches the status Start leaves, without relying
    // on the first tick 20 ms later.
    Watch(nullptr, 0, 0, 0);
    EXPECT_TRUE(windows.IsShown(WindowId::LoadUp));
    // The start-up's steps are driven by its timer, so messages have to be pumped for it to get
    // anywhere; the stopped timer marks its end.
    EXPECT_TRUE(test::PumpUntil([&] { return !startup.TimerRunning(); }));
    KillTimer(nullptr, watch);

    EXPECT_EQ(seen, (std::vector<std::string>{"status: searching for SOF2", "status: backing-up files",
                                              "status: program loading...please wait"}));
    EXPECT_FALSE(windows.IsShown(WindowId::LoadUp));
    EXPECT_TRUE(windows.IsShown(WindowId::Main));
    EXPECT_TRUE(windows.IsShown(WindowId::BindValues));
    EXPECT_EQ(windows.program().configDir(), InstallPath() + "\\base\\mp");
    EXPECT_EQ(windows.NameBoxText(), "^1Foo\x1c");
    // The window shows U+241C, which is 0x2400 plus the code 0x1C, while NameBoxText above gives
    // back the code itself.
    EXPECT_EQ(WindowText(windows.Box(kNameBox)), L"^1Foo\x241c") << "the symbol shown as a glyph";
    // Not a byte for byte copy: the lone line feed becomes CR LF, and the last line, which had no
    // ending, gets one.
    EXPECT_EQ(test::ReadBytes(MpFolder() / "sof2mp.cfg_old"), "seta name \"^1Foo\x1C\"\r\nbind F5 \"say gg\"\r\n");
    EXPECT_EQ(registry.ReadRegString(kOwnKey, kBackupRecordValue), "Yes");
    EXPECT_TRUE(dialogs.transcript.empty());
    EXPECT_EQ(ends, 0);
}

TEST_F(Win32StartupTest, NotFoundWaitsForAPressOrTheGame) {
    startup.Start();
    EXPECT_TRUE(test::PumpUntil([&] {
        return test::CaptionOf(windows.program(), kSplashStatus) == "SOF2 could not be located | click to exit";
    }));
    EXPECT_TRUE(windows.program().notFound());
    EXPECT_TRUE(startup.TimerRunning());

    PressSplash("stat");  // the status text, which takes no presses
    EXPECT_EQ(ends, 0);
    PressSplash("Image1");
    EXPECT_EQ(ends, 1);

    // The lookup runs on every tick: the game installed late is found.
    registry.WriteRegString(kOwnKey, kBackupRecordValue, "Yes");
    InstallGame();
    EXPECT_TRUE(test::PumpUntil([&] { return windows.IsShown(WindowId::Main); }));
    EXPECT_TRUE(test::PumpUntil([&] { return !startup.TimerRunning(); }));
    // No sof2mp.cfg was written in this test, so there is no name to load and the box keeps its
    // initial text.
    EXPECT_EQ(WindowText(windows.Box(kNameBox)), L"Text1");
    EXPECT_FALSE(std::filesystem::exists(MpFolder() / "sof2mp.cfg_old"));
}

}  // namespace
}  // namespace sof2
