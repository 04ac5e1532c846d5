// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/accessible.h"
#include "forms/focus.h"
#include "forms/window_controller.h"
#include "support/caption.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/unreadable_file.h"
#include "text/code_page.h"

namespace sof2::contract {

enum class Button { Left, Right, Middle };

// The frame controls and the palettes' entries, by their names in their
// windows' tables.
inline constexpr char kMainStrip[] = "Label9", kMainMinimise[] = "Label40", kMainX[] = "Label42";
inline constexpr char kClear[] = "Label7", kViewAll[] = "Label38", kSetMpName[] = "setmp", kBindMessage[] = "Label4";
inline constexpr char kViewerBand[] = "Label5", kViewerClose[] = "Label2";
inline constexpr char kReferenceStrip[] = "Label10", kReferenceMinimise[] = "Label3", kReferenceX[] = "Label2";
inline constexpr char kSplashPicture[] = "Image1";
inline constexpr char kRedSwatch[] = "Label14";    // "^1"
inline constexpr char kWhiteSwatch[] = "Label12";  // "^7"
inline constexpr char kSymbol28[] = "Image1";      // code 28
inline constexpr char kSymbol9[] = "Image18";      // code 9

// What every shell must do, on its toolkit's real windows. The suite runs
// against an Adapter that holds one shell and reaches it as a player and the
// system do:
//   WindowController& program();  Shell& shell();
//   std::vector<std::string>& log();  // "hide <window>", "drag <window>", "menu <window>", "end", in order
//   std::optional<std::size_t>& menuPick();  // the item picked from the next menus, none at first
//   void Click(WindowId, std::string_view control, Button = Button::Left);  // on the named control
//   void SystemClose(WindowId);                          // Alt+F4
//   bool Visible(WindowId);  bool Minimised(WindowId);
//   bool HasTaskBarEntry(WindowId);
//   bool Restore(WindowId);  // as the system restores it; true once it is settled
//   void MoveTo(WindowId, int x, int y);  std::pair<int, int> Position(WindowId);
//   std::u16string NameBox();        // the name, as the program reads it
//   std::u16string ShownNameBox();   // what the box itself shows
//   void SetNameBox(const std::u16string&);  // into the box, as typed or pasted
//   void Select(int from, int to);  // in UTF-16 units
//   void Key(WindowId, Key);  // pressed where the program has the window's keyboard focus
//   bool NameBoxHasFocus();   // main's focus is in the name box
//   std::string Title(WindowId);
//   void StartTicking(int& ticks);  void StopTicking();  // a 1 ms timer that counts
//   test::ScriptedDialogs& dialogs();  // the boxes' answers, and what they asked and said
//   std::filesystem::path UseGameFolder();  // the program uses a game folder of its own; gives its sof2mp.cfg
//   std::vector<std::string> Messages(MessageList);  // the viewer's list, as it shows it
template <typename Adapter>
class ShellContract : public ::testing::Test {
protected:
    Adapter windows;
};

TYPED_TEST_SUITE_P(ShellContract);

TYPED_TEST_P(ShellContract, ExitSlidesTheShownWindowsInOrderThenEnds) {
    using Log = std::vector<std::string>;
    const struct {
        const char* what;
        std::function<void(TypeParam&)> setUp;
        Log log;
    } cases[] = {
        {"reference shown, viewer never opened",
         [](TypeParam&) {},
         {"hide bindvalues", "hide preview", "hide main", "end"}},
        {"reference and viewer closed by their buttons",
         [](TypeParam& w) {
             w.shell().Show(WindowId::ViewBinds);
             w.Click(WindowId::BindValues, kReferenceX);
             w.Click(WindowId::ViewBinds, kViewerClose);
         },
         {"hide preview", "hide main", "end"}},
        {"reference and viewer shown",
         [](TypeParam& w) { w.shell().Show(WindowId::ViewBinds); },
         {"hide bindvalues", "hide viewbinds", "hide preview", "hide main", "end"}},
        {"minimised reference counts as shown",
         [](TypeParam& w) { w.Click(WindowId::BindValues, kReferenceMinimise); },
         {"hide bindvalues", "hide preview", "hide main", "end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TypeParam fresh;
        fresh.program().ShowMain();
        c.setUp(fresh);
        fresh.log().clear();
        fresh.Click(WindowId::Main, kMainX);
        EXPECT_EQ(fresh.log(), c.log);
        for (const WindowId id : kWindows) EXPECT_FALSE(fresh.Visible(id)) << fresh.program().layout(id).name;
    }
}

TYPED_TEST_P(ShellContract, SlideOutStepsLeftWithoutHandlingEventsThenHides) {
    auto& w = this->windows;
    w.MoveTo(WindowId::ViewBinds, 500, 40);
    w.shell().Show(WindowId::ViewBinds);
    int ticks = 0;
    w.StartTicking(ticks);
    const auto start = std::chrono::steady_clock::now();
    w.program().SlideOut(WindowId::ViewBinds);
    const auto took = std::chrono::steady_clock::now() - start;
    w.StopTicking();
    EXPECT_EQ(w.Position(WindowId::ViewBinds), std::make_pair(500 - 1333, 40)) << "100 steps of 200 twips";
    EXPECT_FALSE(w.Visible(WindowId::ViewBinds));
    EXPECT_FALSE(w.shell().IsShown(WindowId::ViewBinds));
    EXPECT_EQ(ticks, 0) << "no event is handled during a slide";
    EXPECT_GE(took, std::chrono::milliseconds(300));
}

// Alt+F4 and a taskbar's Close do what the window's own close does: the
// reference hides, main ends the program.
TYPED_TEST_P(ShellContract, TheSystemsCloseDoesWhatTheWindowsOwnCloseDoes) {
    auto& w = this->windows;
    w.program().ShowMain();
    w.log().clear();
    w.SystemClose(WindowId::BindValues);
    EXPECT_FALSE(w.Visible(WindowId::BindValues));
    EXPECT_TRUE(w.Visible(WindowId::Main));
    EXPECT_EQ(w.log(), std::vector<std::string>{"hide bindvalues"});
    w.SystemClose(WindowId::Main);
    EXPECT_FALSE(w.Visible(WindowId::Main));
    EXPECT_EQ(w.log(), (std::vector<std::string>{"hide bindvalues", "hide preview", "hide main", "end"}));
}

TYPED_TEST_P(ShellContract, MainShowsTheReferenceOnlyTheFirstTimeAndDocksThePreview) {
    auto& w = this->windows;
    EXPECT_FALSE(w.Visible(WindowId::BindValues));
    w.program().ShowMain();
    EXPECT_TRUE(w.Visible(WindowId::BindValues));
    EXPECT_TRUE(w.Visible(WindowId::Main));
    EXPECT_TRUE(w.Visible(WindowId::Preview));
    const auto [x, y] = w.Position(WindowId::Main);
    EXPECT_EQ(w.Position(WindowId::Preview), std::make_pair(x, y + 220)) << "under main, 220 pixels high";
    w.MoveTo(WindowId::Main, 120, 90);
    EXPECT_EQ(w.Position(WindowId::Preview), std::make_pair(120, 90 + 220)) << "docked as main moves";
    w.Click(WindowId::BindValues, kReferenceX);
    w.program().ShowMain();
    EXPECT_FALSE(w.Visible(WindowId::BindValues));
}

// Never under main: the reference to its right, the viewer below that.
TYPED_TEST_P(ShellContract, TheReferenceAndTheViewerOpenBesideMain) {
    auto& w = this->windows;
    w.program().ShowMain();
    w.Click(WindowId::Main, kViewAll);
    const auto [x, y] = w.Position(WindowId::Main);
    EXPECT_EQ(w.Position(WindowId::BindValues), std::make_pair(x + 304 + kWindowGap, y));
    EXPECT_EQ(w.Position(WindowId::ViewBinds), std::make_pair(x + 304 + kWindowGap, y + 151 + kWindowGap));
}

TYPED_TEST_P(ShellContract, EveryWindowIsTitledWithWhatItIs) {
    auto& w = this->windows;
    for (const WindowId id : kWindows) EXPECT_EQ(w.Title(id), WindowTitle(id));
}

// Tab and the arrows reach a swatch and a symbol, Enter and Space insert
// them, and the focus then goes back to the name box, where typing goes on.
TYPED_TEST_P(ShellContract, TheKeyboardReachesThePalettesAndActsAsAClick) {
    auto& w = this->windows;
    w.program().ShowMain();
    w.SetNameBox(u"Bob");
    // The player puts the focus in the name box.
    const Control& nameBox = *w.program().layout(WindowId::Main).Named(kNameBox.name);
    w.shell().Focus(WindowId::Main, nameBox);
    w.program().BoxFocused(WindowId::Main, nameBox);
    w.Select(3, 3);
    for (int i = 0; i < 5; ++i) w.Key(WindowId::Main, Key::Tab);
    ASSERT_NE(w.program().Focused(WindowId::Main), nullptr);
    EXPECT_EQ(w.program().Focused(WindowId::Main)->name, "Label11");
    EXPECT_FALSE(w.NameBoxHasFocus());
    for (const Key key : {Key::Down, Key::Down, Key::Down}) w.Key(WindowId::Main, key);
    w.Key(WindowId::Main, Key::Enter);
    EXPECT_EQ(w.NameBox(), u"Bob^1");
    EXPECT_TRUE(w.NameBoxHasFocus()) << "typing goes on in the name box";
    // The symbols are one stop; End and Home reach the shell's keys too.
    for (int i = 0; i < 3; ++i) w.Key(WindowId::Main, Key::BackTab);
    EXPECT_EQ(w.program().Focused(WindowId::Main)->name, "Image1");
    w.Key(WindowId::Main, Key::End);
    EXPECT_EQ(w.program().Focused(WindowId::Main)->name, "Image24");
    for (const Key key : {Key::Up, Key::Up, Key::Up, Key::Left, Key::Left, Key::Left, Key::Left, Key::Left})
        w.Key(WindowId::Main, key);
    w.Key(WindowId::Main, Key::Space);
    EXPECT_EQ(w.NameBox(), u"Bob^1\x1c");
    EXPECT_TRUE(w.NameBoxHasFocus());
}

// F7 and F8 are the window's, wherever its focus is: the name box leaves
// them to it.
TYPED_TEST_P(ShellContract, F7FromTheNameBoxOpensTheFavouriteNames) {
    auto& w = this->windows;
    w.program().ShowMain();
    const Control& nameBox = *w.program().layout(WindowId::Main).Named(kNameBox.name);
    w.shell().Focus(WindowId::Main, nameBox);
    w.program().BoxFocused(WindowId::Main, nameBox);
    ASSERT_TRUE(w.NameBoxHasFocus());
    w.Key(WindowId::Main, Key::Favourites);
    EXPECT_TRUE(w.Visible(WindowId::Favourites));
}

TYPED_TEST_P(ShellContract, EscapeHidesAWindowAsItsCloseDoesAndTheMenuShowsItAgain) {
    auto& w = this->windows;
    w.program().ShowMain();
    w.Click(WindowId::Main, kViewAll);
    w.log().clear();
    for (const WindowId id : {WindowId::ViewBinds, WindowId::BindValues, WindowId::Main}) w.Key(id, Key::Escape);
    EXPECT_FALSE(w.Visible(WindowId::ViewBinds));
    EXPECT_FALSE(w.Visible(WindowId::BindValues));
    EXPECT_TRUE(w.Visible(WindowId::Main)) << "main ends only by its X";
    w.menuPick() = 0;  // key names
    w.Key(WindowId::Main, Key::Menu);
    EXPECT_TRUE(w.Visible(WindowId::BindValues));
    EXPECT_EQ(w.log(), (std::vector<std::string>{"hide viewbinds", "hide bindvalues", "menu main"}));
}

TYPED_TEST_P(ShellContract, MinimisedMainTakesThePreviewWithIt) {
    auto& w = this->windows;
    w.program().ShowMain();
    w.MoveTo(WindowId::Main, 120, 90);
    w.Click(WindowId::Main, kMainMinimise);
    EXPECT_FALSE(w.Visible(WindowId::Preview));
    EXPECT_TRUE(w.Restore(WindowId::Main));
    EXPECT_EQ(w.Position(WindowId::Main), std::make_pair(120, 90)) << "back where it was";
    EXPECT_TRUE(w.Visible(WindowId::Preview));
    EXPECT_EQ(w.Position(WindowId::Preview), std::make_pair(120, 90 + 220));
}

// Main is the window in the task bar and Alt+Tab; the others belong to it:
// they go away with it and come back with it, where they were, and keep
// out of the task bar but while one is minimised on its own.
TYPED_TEST_P(ShellContract, MainIsInTheTaskBarAndTheOthersGoAndComeBackWithIt) {
    auto& w = this->windows;
    w.program().ShowMain();
    w.shell().Show(WindowId::ViewBinds);
    w.MoveTo(WindowId::BindValues, 300, 200);
    EXPECT_TRUE(w.HasTaskBarEntry(WindowId::Main));
    for (const WindowId other : {WindowId::BindValues, WindowId::ViewBinds, WindowId::Preview})
        EXPECT_FALSE(w.HasTaskBarEntry(other));
    w.Click(WindowId::Main, kMainMinimise);
    EXPECT_TRUE(w.Minimised(WindowId::Main));
    EXPECT_TRUE(w.shell().IsShown(WindowId::Main)) << "a minimised window counts as shown";
    EXPECT_TRUE(w.HasTaskBarEntry(WindowId::Main)) << "a way back";
    for (const WindowId other : {WindowId::BindValues, WindowId::ViewBinds, WindowId::Preview})
        EXPECT_FALSE(w.Visible(other));

    EXPECT_TRUE(w.Restore(WindowId::Main));
    EXPECT_TRUE(w.HasTaskBarEntry(WindowId::Main));
    EXPECT_TRUE(w.Visible(WindowId::Main));
    for (const WindowId other : {WindowId::BindValues, WindowId::ViewBinds, WindowId::Preview})
        EXPECT_TRUE(w.Visible(other));
    EXPECT_EQ(w.Position(WindowId::BindValues), std::make_pair(300, 200));
    w.Click(WindowId::BindValues, kReferenceMinimise);
    EXPECT_TRUE(w.Minimised(WindowId::BindValues));
    EXPECT_TRUE(w.HasTaskBarEntry(WindowId::BindValues)) << "its way back, while minimised";
    EXPECT_FALSE(w.Minimised(WindowId::Main));
    EXPECT_TRUE(w.Visible(WindowId::Main));
}

TYPED_TEST_P(ShellContract, StripsDragTheirWindowOnAPressOfAnyButton) {
    auto& w = this->windows;
    const struct {
        WindowId window;
        const char* strip;
        Button button;
        const char* log;
    } cases[] = {
        {WindowId::Main, kMainStrip, Button::Left, "drag main"},
        {WindowId::Main, kMainStrip, Button::Middle, "drag main"},
        {WindowId::Main, kMainStrip, Button::Right, "menu main"},  // as a title bar's right click
        {WindowId::BindValues, kReferenceStrip, Button::Right, "drag bindvalues"},
        {WindowId::ViewBinds, kViewerBand, Button::Left, "drag viewbinds"},
        {WindowId::ViewBinds, kViewerBand, Button::Middle, "drag viewbinds"},
        {WindowId::BindValues, kReferenceStrip, Button::Left, "drag bindvalues"},
        {WindowId::LoadUp, kSplashPicture, Button::Left, "drag LoadUp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        w.shell().Show(c.window);
        w.log().clear();
        w.Click(c.window, c.strip, c.button);
        EXPECT_EQ(w.log(), std::vector<std::string>{c.log});
    }
}

TYPED_TEST_P(ShellContract, TheViewerHidesOnCloseButKeepsItsItems) {
    auto& w = this->windows;
    w.shell().Show(WindowId::ViewBinds);
    w.shell().AddMessage(MessageList::Global, "global: hi bind: F5");
    w.program().SetCaption(kGlobalCountCaption[0], "global message: 1");
    w.program().SetCaption(kTeamCountCaption[0], "team message: 0");
    w.Click(WindowId::ViewBinds, kViewerClose);
    EXPECT_FALSE(w.Visible(WindowId::ViewBinds));
    EXPECT_FALSE(w.shell().IsShown(WindowId::ViewBinds));
    w.shell().Show(WindowId::ViewBinds);
    EXPECT_EQ(w.shell().MessageCount(MessageList::Global), 1u);
    EXPECT_EQ(w.shell().MessageCount(MessageList::Team), 0u);
    EXPECT_EQ(test::CaptionOf(w.program(), kGlobalCountCaption[0]), "global message: 1");
    EXPECT_EQ(test::CaptionOf(w.program(), kTeamCountCaption[0]), "team message: 0");
}

TYPED_TEST_P(ShellContract, PaletteClicksInsertAtTheCaretOrBeforeTheSelection) {
    auto& w = this->windows;
    EXPECT_EQ(w.NameBox(), u"Text1");
    w.SetNameBox(u"abcd");
    w.Select(1, 3);
    w.Click(WindowId::Main, kRedSwatch);
    EXPECT_EQ(w.NameBox(), u"a^1bcd");
    w.Click(WindowId::Main, kSymbol28);  // behind the text the last click left
    EXPECT_EQ(w.NameBox(), u"a^1bcd\x1c");
    // A character outside the Basic Multilingual Plane is one character.
    w.SetNameBox(u"\U0001F600ab");
    w.Select(3, 3);
    EXPECT_EQ(w.shell().NameBoxCaret(), 2u);
    w.Click(WindowId::Main, kRedSwatch);
    EXPECT_EQ(w.NameBox(), u"\U0001F600a^1b");
    w.Click(WindowId::Main, kClear);
    EXPECT_EQ(w.NameBox(), u"");
}

TYPED_TEST_P(ShellContract, TheNameBoxKeepsControlCharacters) {
    auto& w = this->windows;
    std::u16string all, pictures;
    for (char16_t code = 1; code <= 31; ++code) {
        all += code;
        pictures += static_cast<char16_t>(0x2400 + code);
    }
    w.SetNameBox(u"^1" + all + u"x");
    EXPECT_EQ(w.NameBox(), u"^1" + all + u"x");
    EXPECT_EQ(w.ShownNameBox(), u"^1" + pictures + u"x") << "each symbol a glyph, never a blank";
    w.Select(2, 2);
    w.Click(WindowId::Main, kSymbol9);
    EXPECT_EQ(w.NameBox(), u"^1\x09" + all + u"x");
    // The name box's text goes to the operations as the file's bytes.
    w.shell().SetNameBoxText(AnsiToUtf8("^1\x01\x1C\x1F\x80\xE9\x9D"));
    EXPECT_EQ(w.NameBox().size(), 8u);
    EXPECT_EQ(Utf8ToAnsi(w.shell().NameBoxText()), "^1\x01\x1C\x1F\x80\xE9\x9D");
}

// The operations that main's buttons start, on the file in the game's folder.
TYPED_TEST_P(ShellContract, PaletteClicksThenSetMpNameWriteTheBytes) {
    auto& w = this->windows;
    const std::filesystem::path cfg = w.UseGameFolder();
    w.program().ShowMain();
    test::WriteBytes(cfg, "seta sv_x \"1\"\nseta name \"old\"\r\nbind F1 \"say seta name x\"\r\n");
    w.SetNameBox(u"Ab");
    w.Select(1, 1);
    w.Click(WindowId::Main, kWhiteSwatch);
    EXPECT_EQ(w.NameBox(), u"A^7b");
    w.Select(4, 4);
    w.Click(WindowId::Main, kSymbol28);
    EXPECT_EQ(w.ShownNameBox(), u"A^7b\x241c") << "the symbol shown as a glyph";
    w.Click(WindowId::Main, kSetMpName);
    EXPECT_EQ(test::ReadBytes(cfg), "seta sv_x \"1\"\r\nseta name \"A^7b\x1C\"\r\nbind F1 \"say seta name x\"\r\n");
    EXPECT_EQ(w.dialogs().transcript, std::vector<std::string>{"message: multiplayer name set to A^7b\x1C"});
}

// The lists show the file as it is, however often they are opened.
TYPED_TEST_P(ShellContract, BindThenViewTwiceListsTheFileOnce) {
    auto& w = this->windows;
    const std::filesystem::path cfg = w.UseGameFolder();
    w.program().ShowMain();
    test::WriteBytes(cfg, "bind F5 \"say hi\"\r\nbind F6 \"say_team go\"\r\n");
    w.SetNameBox(u"gg");
    w.dialogs().promptAnswers = {"f5", "y"};
    w.dialogs().yesNoAnswers = {true};
    w.Click(WindowId::Main, kBindMessage);
    EXPECT_EQ(test::ReadBytes(cfg), "bind f5 \"say_team gg\"\r\nbind F6 \"say_team go\"\r\n");
    ASSERT_FALSE(w.dialogs().transcript.empty());
    EXPECT_EQ(w.dialogs().transcript.back(), "message: team message: 'gg' was bound to f5");

    test::WriteBytes(cfg, "bind F5 \"say hi\"\r\nbind F6 \"say_team go\"\r\n");
    w.Click(WindowId::Main, kViewAll);
    EXPECT_TRUE(w.shell().IsShown(WindowId::ViewBinds));
    w.shell().Hide(WindowId::ViewBinds);
    w.Click(WindowId::Main, kViewAll);
    EXPECT_TRUE(w.shell().IsShown(WindowId::ViewBinds));
    EXPECT_EQ(w.Messages(MessageList::Global), std::vector<std::string>{"global: hi bind: F5"});
    EXPECT_EQ(w.Messages(MessageList::Team), std::vector<std::string>{"team: go bind: F6"});
    for (const LabelPlace label : kGlobalCountCaption)
        EXPECT_EQ(test::CaptionOf(w.program(), label), "global message: 1");
    for (const LabelPlace label : kTeamCountCaption) EXPECT_EQ(test::CaptionOf(w.program(), label), "team message: 1");
}

TYPED_TEST_P(ShellContract, UnreadableFileIsReportedAndNothingWritten) {
    auto& w = this->windows;
    const std::filesystem::path cfg = w.UseGameFolder();
    w.program().ShowMain();
    const test::UnreadableFile unreadable(cfg);
    w.Click(WindowId::Main, kSetMpName);
    w.Click(WindowId::Main, kViewAll);
    ASSERT_EQ(w.dialogs().transcript.size(), 2u);
    for (const auto& line : w.dialogs().transcript)
        EXPECT_TRUE(line.starts_with("message: error: could not read the file")) << line;
    EXPECT_TRUE(unreadable.Untouched());
    EXPECT_EQ(w.shell().MessageCount(MessageList::Global), 0u);
    EXPECT_EQ(test::CaptionOf(w.program(), kGlobalCountCaption[0]), "global message: 0");
}

REGISTER_TYPED_TEST_SUITE_P(ShellContract, ExitSlidesTheShownWindowsInOrderThenEnds,
                            F7FromTheNameBoxOpensTheFavouriteNames, SlideOutStepsLeftWithoutHandlingEventsThenHides,
                            TheSystemsCloseDoesWhatTheWindowsOwnCloseDoes,
                            MainShowsTheReferenceOnlyTheFirstTimeAndDocksThePreview,
                            MainIsInTheTaskBarAndTheOthersGoAndComeBackWithIt, StripsDragTheirWindowOnAPressOfAnyButton,
                            TheViewerHidesOnCloseButKeepsItsItems, PaletteClicksInsertAtTheCaretOrBeforeTheSelection,
                            TheNameBoxKeepsControlCharacters, TheReferenceAndTheViewerOpenBesideMain,
                            EveryWindowIsTitledWithWhatItIs, TheKeyboardReachesThePalettesAndActsAsAClick,
                            EscapeHidesAWindowAsItsCloseDoesAndTheMenuShowsItAgain, MinimisedMainTakesThePreviewWithIt,
                            PaletteClicksThenSetMpNameWriteTheBytes, BindThenViewTwiceListsTheFileOnce,
                            UnreadableFileIsReportedAndNothingWritten);

}  // namespace sof2::contract
