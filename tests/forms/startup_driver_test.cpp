// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "forms/startup_driver.h"
#include "launchers/game_keys.h"
#include "startup/first_backup.h"
#include "startup/game_location.h"
#include "support/caption.h"
#include "support/fake_timer.h"
#include "support/fixed_places.h"
#include "support/memory_registry.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace sof2 {
namespace {

namespace fs = std::filesystem;

// Drive C: is the folder root.
std::optional<fs::path> OnDriveC(const fs::path& root, const std::string& text) {
    // Another drive has no folder here, so the path cannot be resolved.
    if (!text.starts_with("C:\\")) return std::nullopt;
    fs::path path = root;
    // Starts behind the three characters of "C:\". For "C:\Games\SOF2" the loop finds the
    // backslash at 8, appends "Games" and goes on from 9; the last part, "SOF2", is added by the
    // return.
    std::size_t from = 3;
    for (std::size_t end; (end = text.find('\\', from)) != std::string::npos; from = end + 1)
        path /= text.substr(from, end - from);
    return path / text.substr(from);
}

// Sleeps through a pause: there are no windows to keep alive.
class SleepingWaiter : public EventWaiter {
public:
    int calls = 0;
    void ProcessEventsUntil(std::chrono::steady_clock::time_point deadline) override {
        ++calls;
        // Sleeps right up to the deadline, so pauses take their real time in these tests.
        std::this_thread::sleep_until(deadline);
    }
};

// The splash, its timer and the hand-over to main, ticked by the test, with
// the game at C:\Games\SOF2 in a folder of its own.
class StartupDriverTest : public ::testing::Test {
protected:
    // Order matters from here on: the next member is built from this folder, and the driver at the
    // end takes references to the members above it.
    test::TempFolder folder;
    fs::path mp = folder / "Games" / "SOF2" / "base" / "mp";
    test::MemoryRegistry registry;
    test::MemoryRegistry user;
    // One place, whose registry is lent from the fixture, so what a test writes there is what the
    // search reads. The function maps the game's Windows paths into the temporary folder and uses
    // it only when called.
    test::FixedPlaces places{{{"Windows", {}, test::Lent(registry), [this](const std::string& text) {
                                   return OnDriveC(folder.path(), text);
                               }}}};
    test::ScriptedDialogs dialogs;
    test::RecordingShell shell;
    WindowController program{shell, dialogs};
    test::FakeTimer timer;
    SleepingWaiter waiter;
    // Declared last so that it is destroyed first, while the timer it stops still exists.
    StartupDriver startup{program, shell, timer, waiter, places, user, dialogs};

    // The folders exist from the start but the registry is empty, so the game counts as not found
    // until InstallGame writes its path.
    void SetUp() override {
        shell.program = &program;
        fs::create_directories(mp);
    }
    void InstallGame() { registry.WriteRegString(kFullGameKey, kInstallPathValue, "C:\\Games\\SOF2"); }
    bool Logged(const std::string& line) const { return std::ranges::find(shell.log, line) != shell.log.end(); }
};

TEST_F(StartupDriverTest, StartShowsTheSplashAndRunsTheRoutineOnEveryTick) {
    EXPECT_FALSE(startup.TimerRunning());
    startup.Start();
    // Start only shows the splash and sets the timer going; the search waits for the first tick.
    EXPECT_EQ(shell.log, std::vector<std::string>{"show LoadUp"});
    EXPECT_TRUE(startup.TimerRunning());
    EXPECT_EQ(timer.interval, kStartupTick);
    EXPECT_EQ(test::CaptionOf(program, kSplashStatus), "status: searching for SOF2");

    timer.Tick();
    EXPECT_EQ(test::CaptionOf(program, kSplashStatus), "SOF2 could not be located | click to exit");
    EXPECT_TRUE(program.notFound());
    // The timer must go on after a failed search, or a game that turns up later would not be
    // noticed.
    EXPECT_TRUE(startup.TimerRunning());
}

// Not found, the splash answers the keyboard: its choice to choose the
// game's folder is marked first, Tab moves to the one to end, Enter takes
// the one marked, Esc ends.
TEST_F(StartupDriverTest, TheNotFoundSplashAnswersTheKeyboard) {
    // The recording shell only logs the end and the test runs on, so ends are counted.
    const auto ends = [&] { return std::ranges::count(shell.log, std::string("end")); };
    program.KeyPressed(WindowId::LoadUp, Key::Escape);
    EXPECT_EQ(ends(), 0) << "searching, the splash takes no keys";
    startup.Start();
    timer.Tick();
    ASSERT_TRUE(program.notFound());
    // An ASSERT, because the lines below read the name through this pointer.
    ASSERT_NE(program.Focused(WindowId::LoadUp), nullptr);
    EXPECT_EQ(program.Focused(WindowId::LoadUp)->name, "choose");
    // Enter on this choice raises a request for the folder dialog and ends nothing; the test takes
    // the request itself.
    program.KeyPressed(WindowId::LoadUp, Key::Enter);
    EXPECT_TRUE(program.TakeGameFolderAsked());
    timer.Tick();
    EXPECT_EQ(program.Focused(WindowId::LoadUp)->name, "choose") << "the mark stays where it is, tick after tick";
    program.KeyPressed(WindowId::LoadUp, Key::Tab);
    EXPECT_EQ(program.Focused(WindowId::LoadUp)->name, "stat");
    // Space presses the marked choice just as Enter does.
    program.KeyPressed(WindowId::LoadUp, Key::Space);
    EXPECT_EQ(ends(), 1);
    program.KeyPressed(WindowId::LoadUp, Key::BackTab);
    EXPECT_EQ(program.Focused(WindowId::LoadUp)->name, "choose");
    // The mark is back on "choose" here, so this shows that Esc ends wherever the mark stands.
    program.KeyPressed(WindowId::LoadUp, Key::Escape);
    EXPECT_EQ(ends(), 2);
}

TEST_F(StartupDriverTest, FirstStartBacksUpAndHandsOverToMain) {
    // Written with bare line feeds and no line end after the last line; the copy checked below has
    // CR LF after both lines.
    test::WriteBytes(mp / "sof2mp.cfg", "seta name \"^1Foo\x1C\"\nbind F5 \"say gg\"");
    InstallGame();
    startup.Start();
    // This single tick runs the whole routine, pauses included: search, backup, reading the name
    // and the change to main.
    timer.Tick();

    EXPECT_GT(waiter.calls, 0) << "the pauses keep the windows alive";
    EXPECT_FALSE(startup.TimerRunning());
    EXPECT_EQ(test::CaptionOf(program, kSplashStatus), "status: program loading...please wait");
    EXPECT_TRUE(Logged("hide LoadUp"));
    EXPECT_TRUE(shell.shown[WindowId::Main]);
    EXPECT_TRUE(shell.shown[WindowId::BindValues]);
    // The controller keeps the path in its Windows form, not the temporary folder it stands for.
    EXPECT_EQ(program.configDir(), "C:\\Games\\SOF2\\base\\mp");
    EXPECT_EQ(shell.nameBox, "^1Foo\x1C");
    EXPECT_EQ(test::ReadBytes(mp / "sof2mp.cfg_old"), "seta name \"^1Foo\x1C\"\r\nbind F5 \"say gg\"\r\n");
    EXPECT_EQ(registry.ReadRegString(kOwnKey, kBackupRecordValue), "Yes");
    EXPECT_TRUE(dialogs.transcript.empty());

    // The routine is done: a late tick changes nothing.
    const auto log = shell.log;
    timer.Tick();
    EXPECT_EQ(shell.log, log);
}

TEST_F(StartupDriverTest, NotFoundWaitsForThePressOrTheGameOnLaterTicks) {
    startup.Start();
    timer.Tick();
    timer.Tick();
    EXPECT_FALSE(shell.shown[WindowId::Main]);
    EXPECT_TRUE(startup.TimerRunning());
    const auto& controls = program.layout(WindowId::LoadUp).controls;
    // The press logs the end, but the driver and its timer live on in the test, so the ticks below
    // can still find the game.
    program.RunAction(WindowId::LoadUp, *std::ranges::find(controls, Action::SplashPressed, &Control::action));
    EXPECT_EQ(shell.log.back(), "end");

    // The record says the first backup was made before, so this start is not a first one.
    registry.WriteRegString(kOwnKey, kBackupRecordValue, "Yes");
    InstallGame();
    timer.Tick();
    EXPECT_TRUE(shell.shown[WindowId::Main]);
    EXPECT_FALSE(startup.TimerRunning());
    // There is no sof2mp.cfg to read a name from, so the box shows "Text1".
    EXPECT_EQ(shell.nameBox, "Text1");
    EXPECT_FALSE(fs::exists(mp / "sof2mp.cfg_old"));
}

TEST_F(StartupDriverTest, NotFoundOffersToChooseTheGamesFolderBesideTheExit) {
    const auto& controls = program.layout(WindowId::LoadUp).controls;
    // A reference into the controller's own layout, used again after the captions have changed.
    // The search result is not tested, so the layout must contain such a control.
    const Control& offer = *std::ranges::find(controls, Action::ChooseGameFolder, &Control::action);
    startup.Start();
    EXPECT_EQ(test::CaptionOf(program, kSplashChooseFolder), "");
    EXPECT_EQ(test::CaptionOf(program, kSplashSearched), "");
    // Before the first look it is the splash, to be dragged like the picture.
    program.RunAction(WindowId::LoadUp, offer);
    EXPECT_EQ(shell.log.back(), "drag LoadUp");

    timer.Tick();
    // The offer and the list of places searched get their texts only once a search has failed.
    EXPECT_EQ(test::CaptionOf(program, kSplashChooseFolder), "or choose the game's folder");
    EXPECT_EQ(test::CaptionOf(program, kSplashSearched), "looked in the test's places");
    // The dialog comes on the next tick, from the routine; cancelled, the splash waits on.
    dialogs.folderAnswers = {std::nullopt};
    // The press only leaves a request; no dialog opens until the routine runs again.
    program.RunAction(WindowId::LoadUp, offer);
    EXPECT_NE(shell.log.back(), "end");
    timer.Tick();
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"choose folder: SOF2's folder:"});
    EXPECT_TRUE(startup.TimerRunning());
    // A cancelled dialog uses up the request, so this tick asks nothing.
    timer.Tick();
    EXPECT_EQ(dialogs.transcript.size(), 1u) << "asked once a press";
    // The press elsewhere on the splash still ends the program.
    program.RunAction(WindowId::LoadUp, *std::ranges::find(controls, Kind::Picture, &Control::kind));
    EXPECT_EQ(shell.log.back(), "end");
}

// The timer's calls reach into the driver, so they end with it.
TEST(StartupDriver, StopsItsTimerWhenItGoes) {
    // Built without the fixture, because the driver has to go while the timer is still there to be
    // asked.
    test::MemoryRegistry user;
    test::FixedPlaces places;
    test::ScriptedDialogs dialogs;
    test::RecordingShell shell;
    WindowController program{shell, dialogs};
    test::FakeTimer timer;
    SleepingWaiter waiter;
    {
        // The inner block ends the driver's life before the last check.
        StartupDriver startup{program, shell, timer, waiter, places, user, dialogs};
        startup.Start();
        EXPECT_TRUE(timer.Running());
    }
    EXPECT_FALSE(timer.Running());
}

}  // namespace
}  // namespace sof2
