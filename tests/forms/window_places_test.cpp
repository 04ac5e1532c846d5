// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "forms/window_controller.h"
#include "forms/window_places.h"
#include "launchers/game_places.h"
#include "support/memory_registry.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

// Left, top, width and height, as in the other rectangles here. The expected places below are
// worked out from these numbers, so another size would change them.
const PixelRect kScreen{0, 0, 1024, 768};

TEST(WindowPlaces, KeptAsOneTextThatSkipsWhatDoesNotRead) {
    // Main is given first, yet the text lists bindvalues first: entries come out in the order of
    // their names, which keeps the text the same for the same places.
    const WindowPlaces places{{"main", {120, 90}}, {"bindvalues", {-40, 7}}};
    EXPECT_EQ(PlacesText(places), "bindvalues -40 7;main 120 90");
    EXPECT_EQ(PlacesFrom(PlacesText(places)), places);
    // An entry needs a name and exactly two numbers. "x 3" is no pair of numbers, "preview 4" has
    // one too few, "bindvalues 5 6 7" one too many, and the empty entry has nothing; main and
    // chooser around them still read.
    EXPECT_EQ(PlacesFrom("main 1 2;viewbinds x 3;preview 4;bindvalues 5 6 7;;chooser 8 9"),
              (WindowPlaces{{"main", {1, 2}}, {"chooser", {8, 9}}}));
    EXPECT_TRUE(PlacesFrom("").empty());
}

TEST(WindowPlaces, BesideOnTheRightWhereThereIsRoomElseOnTheLeftAndOnTheScreen) {
    // The right edge is 100 + 304 = 404 and the gap 8, hence 412. The fourth argument moves the
    // window down from main's top: 50 + 159 = 209.
    const PixelRect main{100, 50, 304, 220};
    EXPECT_EQ(Beside(main, 232, 151, 0, kScreen), (ScreenPoint{412, 50}));
    EXPECT_EQ(Beside(main, 433, 196, 159, kScreen), (ScreenPoint{412, 209}));
    // On the right it would end at 700 + 304 + 8 + 232 = 1244, past 1024, so it goes to 700 - 8 -
    // 232 = 460.
    const PixelRect right{700, 50, 304, 220};
    EXPECT_EQ(Beside(right, 232, 151, 0, kScreen), (ScreenPoint{460, 50})) << "no room on the right";
    // From 650 a height of 151 would reach 801, so the top is drawn up to 768 - 151 = 617.
    const PixelRect low{100, 650, 304, 220};
    EXPECT_EQ(Beside(low, 232, 151, 0, kScreen), (ScreenPoint{412, 617})) << "kept above the bottom";
    const PixelRect wide{10, 50, 900, 220};
    EXPECT_EQ(Beside(wide, 232, 151, 0, kScreen).x, 0) << "no room either side: on the screen";
}

TEST(WindowPlaces, MainFirstInTheMiddleWithItsNeighbours) {
    // The size is that of the whole group, not of main alone: (1024 - 745) / 2 gives 139 and (768
    // - 430) / 2 gives 169. On the second screen its own corner is added, 1024 + 27 and 30 + 70.
    EXPECT_EQ(FirstPlace(kScreen, 745, 430), (ScreenPoint{139, 169}));
    EXPECT_EQ(FirstPlace({1024, 30, 800, 570}, 745, 430), (ScreenPoint{1051, 100})) << "a second screen";
    EXPECT_EQ(FirstPlace({0, 0, 640, 400}, 745, 430), (ScreenPoint{0, 0})) << "a screen too small";
}

TEST(WindowPlaces, OnAScreenWhenItsTitleStripCanBeTakenHoldOf) {
    const std::vector<PixelRect> screens{kScreen, {1024, 0, 800, 600}};
    EXPECT_TRUE(OnAScreen({100, 50, 304, 220}, screens));
    EXPECT_TRUE(OnAScreen({1500, 500, 304, 220}, screens)) << "the second screen";
    EXPECT_TRUE(OnAScreen({900, 700, 304, 220}, screens)) << "partly off, its strip on";
    EXPECT_FALSE(OnAScreen({-32000, -32000, 160, 28}, screens)) << "minimised";
    EXPECT_FALSE(OnAScreen({-20, 50, 304, 220}, screens)) << "its left end off";
    EXPECT_FALSE(OnAScreen({2000, 50, 304, 220}, screens)) << "a screen that is gone";
    EXPECT_FALSE(OnAScreen({1000, 50, 304, 220}, screens)) << "across two screens' edge";
    EXPECT_EQ(ScreenHolding({1500, 500, 304, 220}, screens), screens[1]);
    // No screen holds this one, so the first of the list is the answer.
    EXPECT_EQ(ScreenHolding({5000, 500, 304, 220}, screens), screens[0]);
}

class PlacesTest : public ::testing::Test {
protected:
    test::RecordingShell shell;
    test::ScriptedDialogs dialogs;
    test::MemoryRegistry user;
    // Built from shell and dialogs, so it has to be declared after them.
    WindowController program{shell, dialogs};

    void SetUp() override {
        shell.program = &program;
        shell.screens = {kScreen};
    }
    std::string Kept() { return user.ReadRegString(kOwnKey, "WindowPlaces"); }
};

TEST_F(PlacesTest, FirstMainInTheMiddleAndTheReferenceAndTheViewerBesideIt) {
    program.KeepPlacesIn(user);
    program.ShowMain();
    // main 304 x 220, the preview 210 high under it, the viewer 433 wide beside it.
    const ScreenPoint main{(1024 - 304 - kWindowGap - 433) / 2, (768 - 220 - 210) / 2};
    EXPECT_EQ(shell.places[WindowId::Main], main);
    EXPECT_EQ(shell.places[WindowId::BindValues], (ScreenPoint{main.x + 304 + kWindowGap, main.y}));
    // The viewer opens in the same column as the reference and below it, so its top is main's top
    // plus the reference's 151 and a gap.
    program.RunAction(WindowId::Main, *program.layout(WindowId::Main).Named("Label38"));
    EXPECT_EQ(shell.places[WindowId::ViewBinds], (ScreenPoint{main.x + 304 + kWindowGap, main.y + 151 + kWindowGap}));
}

// The splash opens in the middle of the screen, on every system: Windows
// would put it where new windows go, its top left corner.
TEST_F(PlacesTest, TheSplashOpensInTheMiddle) {
    program.ShowSplash();
    // 163 x 108.
    EXPECT_EQ(shell.places[WindowId::LoadUp], (ScreenPoint{(1024 - 163) / 2, (768 - 108) / 2}));
    EXPECT_TRUE(shell.shown[WindowId::LoadUp]);
}

TEST_F(PlacesTest, PlacesAreKeptAsTheProgramEndsAndUsedAtTheNextStart) {
    program.KeepPlacesIn(user);
    program.ShowMain();
    shell.places[WindowId::Main] = {20, 30};
    program.WindowMoved(WindowId::Main);
    shell.places[WindowId::BindValues] = {700, 500};
    program.WindowMoved(WindowId::BindValues);
    // The shell reports this place for a minimised window. It must not replace 700 500, or the
    // window would be lost off the screen at the next start.
    shell.places[WindowId::BindValues] = {-32000, -32000};  // minimised
    program.WindowMoved(WindowId::BindValues);
    EXPECT_EQ(Kept(), "") << "nothing written until the end";
    program.CloseRequested(WindowId::Main);
    EXPECT_EQ(Kept(), "bindvalues 700 500;main 20 30");

    // A second run: new shell and new controller, with the registry as the one thing carried over
    // from the first.
    test::RecordingShell next;
    next.screens = {kScreen};
    WindowController again{next, dialogs};
    again.KeepPlacesIn(user);
    again.ShowMain();
    EXPECT_EQ(next.places[WindowId::Main], (ScreenPoint{20, 30}));
    EXPECT_EQ(next.places[WindowId::BindValues], (ScreenPoint{700, 500}));
}

TEST_F(PlacesTest, AKeptPlaceOffEveryScreenIsPassedOver) {
    // Each window is judged by itself: 3000 lies off the one screen, so bindvalues gets its first
    // place, while main keeps its own.
    user.WriteRegString(kOwnKey, "WindowPlaces", "bindvalues 3000 20;main 20 30");
    program.KeepPlacesIn(user);
    program.ShowMain();
    EXPECT_EQ(shell.places[WindowId::Main], (ScreenPoint{20, 30}));
    EXPECT_EQ(shell.places[WindowId::BindValues], (ScreenPoint{20 + 304 + kWindowGap, 30})) << "beside main";
}

TEST_F(PlacesTest, PlacesUnchangedAreNotWrittenAgain) {
    user.WriteRegString(kOwnKey, "WindowPlaces", "bindvalues 400 20;main 20 30");
    program.KeepPlacesIn(user);
    program.ShowMain();
    // With the value deleted, a write at the close would show up again, so an empty value
    // afterwards proves that nothing was written.
    user.DeleteValue(kOwnKey, "WindowPlaces");
    program.CloseRequested(WindowId::Main);
    EXPECT_EQ(Kept(), "") << "not written";
}

}  // namespace
}  // namespace sof2
