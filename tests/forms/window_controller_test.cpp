// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "forms/hit_test.h"
#include "forms/palettes.h"
#include "forms/slide.h"
#include "forms/window_controller.h"
#include "support/caption.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

using Log = std::vector<std::string>;

// Clicks and direct calls drive a WindowController whose shell only records what it is told. A
// point in twips is looked up in the window's layout, the control found there runs its action, and
// the shell keeps the outcome as lines of text, as the name box or as the list of choices. The
// tests compare these, and the captions the controller holds, with what they expect, so the order
// of the log lines counts. The fixture is built anew for each test, but cases looped within one
// test share its shell and must reset it themselves.
class WindowControllerTest : public ::testing::Test {
protected:
    test::RecordingShell shell;
    test::ScriptedDialogs dialogs;
    // Stays below the shell and the dialogs: members are built in the order they are declared, and
    // the controller takes both in its constructor.
    WindowController program{shell, dialogs};

    // The link back to the controller, by which text put into the shell's name box reaches the
    // preview captions.
    void SetUp() override { shell.program = &program; }

    // A left click at a point of the window, in twips.
    void Click(WindowId window, int x, int y) {
        FormMouse mouse;
        const FormLayout& layout = program.layout(window);
        // Some controls answer the press and others the release, so the release is tried only if
        // the press found nothing. One click therefore runs one action at most, and none where no
        // control takes it.
        const Control* control = mouse.Press(layout, x, y, MouseButton::Left).control;
        if (!control) control = mouse.Release(layout, x, y, MouseButton::Left).control;
        if (control) program.RunAction(window, *control);
    }

    // The middle of a control of main.
    void ClickControl(const std::string& name) {
        // The trigger is compared too, so a control of the same name that does not act on a click
        // is passed over.
        for (const auto& control : program.layout(WindowId::Main).controls)
            if (control.name == name && control.trigger == Trigger::Click)
                return Click(WindowId::Main, control.rect.left + control.rect.width / 2,
                             control.rect.top + control.rect.height / 2);
        // Marks the test as failed but does not stop it, so a loop over many controls still
        // reports the others.
        ADD_FAILURE() << "no control " << name;
    }

    // The log with every step of the slides taken out: one line a slide.
    Log Slides() const {
        Log out;
        // A slide ends in a hide line, which stays and stands for the whole slide.
        for (const auto& line : shell.log)
            if (!line.starts_with("repaint ")) out.push_back(line);
        return out;
    }
};

TEST_F(WindowControllerTest, EveryPaletteEntryInsertsItsCode) {
    // Looked up by control and not by code, since codes repeat: "^i" belongs to both Label20 and
    // Label31. The 27 labels and 24 images make 51 entries.
    const std::pair<const char*, std::string> entries[] = {
        {"Label11", "^w"},   {"Label20", "^i"},   {"Label29", "^f"},   {"Label12", "^7"},   {"Label21", "^k"},
        {"Label30", "^g"},   {"Label13", "^&"},   {"Label22", "^y"},   {"Label31", "^i"},   {"Label14", "^1"},
        {"Label23", "^m"},   {"Label32", "^4"},   {"Label19", "^6"},   {"Label28", "^n"},   {"Label37", "^b"},
        {"Label15", "^@"},   {"Label24", "^o"},   {"Label33", "^-"},   {"Label16", "^3"},   {"Label25", "^u"},
        {"Label34", "^2"},   {"Label17", "^d"},   {"Label26", "^y"},   {"Label35", "^5"},   {"Label18", "^e"},
        {"Label27", "^z"},   {"Label36", "^e"},   {"Image1", "\x1C"},  {"Image5", "\x1E"},  {"Image9", "\x15"},
        {"Image13", "\x18"}, {"Image17", "\x0E"}, {"Image21", "\x05"}, {"Image2", "\x11"},  {"Image6", "\x13"},
        {"Image10", "\x16"}, {"Image14", "\x19"}, {"Image18", "\x09"}, {"Image22", "\x10"}, {"Image3", "\x1D"},
        {"Image7", "\x1F"},  {"Image11", "\x17"}, {"Image15", "\x03"}, {"Image19", "\x1B"}, {"Image23", "\x06"},
        {"Image4", "\x12"},  {"Image8", "\x14"},  {"Image12", "\x02"}, {"Image16", "\x08"}, {"Image20", "\x07"},
        {"Image24", "\x01"}};
    // Every entry of both tables, and no more.
    ASSERT_EQ(std::size(entries), ColourPalette().size() + SymbolPalette().size());
    for (const auto& [control, code] : entries) {
        SCOPED_TRACE(control);
        // Without an empty box, the code of the entry before would still be in the text compared
        // below.
        shell.nameBox.clear();
        shell.caret = 0;
        ClickControl(control);
        EXPECT_EQ(shell.nameBox, code);
    }
}

TEST_F(WindowControllerTest, TheSameSwatchTwiceInsertsTwiceAndClearEmpties) {
    shell.nameBox.clear();
    Click(WindowId::Main, 200, 700);  // "^7", the caret stays in front
    Click(WindowId::Main, 200, 700);
    EXPECT_EQ(shell.nameBox, "^7^7");
    Click(WindowId::Main, 2400, 1000);
    EXPECT_EQ(shell.nameBox, "");
    // Clearing a box that is already empty must leave it empty.
    Click(WindowId::Main, 2400, 1000);
    EXPECT_EQ(shell.nameBox, "");
}

TEST_F(WindowControllerTest, ExitSlidesTheShownWindowsInOrderThenEnds) {
    struct Case {
        const char* what;
        bool bindValues, viewBinds;
        Log slides;
    };
    const Case cases[] = {
        {"reference shown, viewer never opened", true, false, {"hide bindvalues", "hide main", "end"}},
        {"both closed by their buttons", false, false, {"hide main", "end"}},
        {"both shown", true, true, {"hide bindvalues", "hide viewbinds", "hide main", "end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the windows afresh for each case, as the exit before has hidden them. The preview
        // is not listed, so no line for it is expected.
        shell.shown = {
            {WindowId::Main, true}, {WindowId::BindValues, c.bindValues}, {WindowId::ViewBinds, c.viewBinds}};
        shell.log.clear();
        Click(WindowId::Main, 4300, 100);
        EXPECT_EQ(Slides(), c.slides);
    }
    // Main comes last whatever else is shown, and a window that is not shown is left out of the
    // order.
    EXPECT_EQ(ExitOrder(true, true, true),
              (std::vector{WindowId::BindValues, WindowId::ViewBinds, WindowId::Preview, WindowId::Main}));
    EXPECT_EQ(ExitOrder(false, true, false), (std::vector{WindowId::ViewBinds, WindowId::Main}));
}

TEST_F(WindowControllerTest, ASlideIsAHundredRepaintedStepsThenAHide) {
    shell.lefts[WindowId::ViewBinds] = 500;
    program.SlideOut(WindowId::ViewBinds);
    // A hundred repaints and the one hide that follows them.
    ASSERT_EQ(shell.log.size(), 101u);
    for (int step = 1; step <= 100; ++step) {
        // A pixel is 15 twips and a step 200 twips. From 500 pixels, step 1 gives (7500 - 200) /
        // 15 = 486.67, so 487; step 100 gives (7500 - 20000) / 15 = -833.33, so -833, which is 500
        // - 1333. Dividing by 15.0 keeps the fraction for the rounding.
        const int left = static_cast<int>(std::lround((500 * 15 - 200 * step) / 15.0));
        EXPECT_EQ(shell.log[static_cast<std::size_t>(step - 1)], "repaint viewbinds at " + std::to_string(left));
    }
    EXPECT_EQ(shell.log.back(), "hide viewbinds");
    EXPECT_EQ(shell.lefts[WindowId::ViewBinds], 500 - 1333);
    EXPECT_EQ(SlideSteps(0).size(), 100u);
    // The third step is 3 * 200 = 600 twips, exactly 40 pixels. Rounding each step to 13 pixels
    // and adding them up would give only 39.
    EXPECT_EQ(SlideSteps(0)[2], -40) << "600 twips, without drift";
}

TEST_F(WindowControllerTest, MainShowsTheReferenceOnlyTheFirstTime) {
    program.ShowMain();
    Click(WindowId::BindValues, 3300, 100);  // its "X"
    program.ShowMain();
    // The whole log is compared, without Slides(), so the "X" must hide the window at once, with
    // no repaints. The preview is docked before it is shown, both times.
    EXPECT_EQ(shell.log, (Log{"show bindvalues", "show main", "dock preview under main", "show preview",
                              "hide bindvalues", "show main", "dock preview under main", "show preview"}));
}

TEST_F(WindowControllerTest, FrameControlsActOnTheirOwnWindow) {
    Click(WindowId::Main, 1500, 100);
    Click(WindowId::Main, 4150, 100);
    Click(WindowId::ViewBinds, 100, 100);
    Click(WindowId::ViewBinds, 5500, 4500);
    Click(WindowId::BindValues, 1000, 150);
    Click(WindowId::BindValues, 3150, 100);
    // Also the unfiltered log: closing the viewer by its own button is a plain hide, not a slide.
    EXPECT_EQ(shell.log, (Log{"drag main", "minimise main", "drag viewbinds", "hide viewbinds", "drag bindvalues",
                              "minimise bindvalues"}));
}

// Alt+F4 or a taskbar's Close does what the window's own close does; the
// program never runs on without a window.
TEST_F(WindowControllerTest, TheSystemsCloseDoesWhatTheWindowsOwnCloseDoes) {
    const struct {
        WindowId window;
        Log log;
    } cases[] = {
        {WindowId::Main, {"hide bindvalues", "hide main", "end"}},
        {WindowId::ViewBinds, {"hide viewbinds"}},
        {WindowId::BindValues, {"hide bindvalues"}},
        {WindowId::Preview, {"hide preview"}},
        {WindowId::Chooser, {"hide chooser"}},
        {WindowId::LoadUp, {"end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(program.layout(c.window).name);
        // Only these two are shown, so closing main slides the reference out first and writes no
        // line for the viewer.
        shell.shown = {{WindowId::Main, true}, {WindowId::BindValues, true}};
        shell.log.clear();
        program.CloseRequested(c.window);
        EXPECT_EQ(Slides(), c.log);
    }
    // The hide line in the table does not prove that the choice is over, so that is checked here
    // with rows on offer.
    program.OfferChoice({"a", "b"});
    program.CloseRequested(WindowId::Chooser);
    EXPECT_FALSE(program.Choosing()) << "closed as by its X: no pick";
}

TEST_F(WindowControllerTest, TheSplashMovesUntilTheGameIsNotFoundThenEnds) {
    Click(WindowId::LoadUp, 1230, 712);  // the status text takes no press
    Click(WindowId::LoadUp, 300, 1400);
    // From here on the point that dragged the splash ends the program. The call itself writes
    // nothing to the log.
    program.SetNotFound();
    Click(WindowId::LoadUp, 300, 1400);
    EXPECT_EQ(shell.log, (Log{"drag LoadUp", "end"}));
}

TEST_F(WindowControllerTest, CaptionsChangeOnlyWhenTheirTextDoes) {
    EXPECT_EQ(test::CaptionOf(program, kSplashStatus), "status: searching for SOF2");
    // The same text as the caption already has, so no repaint is asked for. Of the three calls
    // only the second changes anything, hence the single line in the log.
    program.SetCaption(kSplashStatus, "status: searching for SOF2");
    program.SetCaption(kSplashStatus, "SOF2 could not be located | click to exit");
    program.SetCaption(kSplashStatus, "SOF2 could not be located | click to exit");
    EXPECT_EQ(shell.log, Log{"invalidate LoadUp"});
    EXPECT_EQ(test::CaptionOf(program, kSplashStatus), "SOF2 could not be located | click to exit");
}

TEST_F(WindowControllerTest, TheChooserHoldsUntilARowIsPickedOrItIsClosed) {
    program.OfferChoice({"Retail edition — Wine — ~/.wine", "GOG edition — Heroic — ~/Games/Heroic/SOF2"});
    EXPECT_EQ(shell.choices.size(), 2u);
    EXPECT_TRUE(program.Choosing());
    // Rows count from zero: this is the second of the two, and Choice() returns the same number.
    shell.selected = 1;
    Click(WindowId::Chooser, 4590, 2220);  // "use this one"
    EXPECT_FALSE(program.Choosing());
    EXPECT_EQ(program.Choice(), 1u);

    program.OfferChoice({"a", "b"});
    EXPECT_EQ(program.Choice(), std::nullopt) << "an earlier answer does not count";
    shell.selected.reset();
    // With no row selected the button does nothing: the chooser stays open and the log gets no
    // line.
    Click(WindowId::Chooser, 4590, 2220);
    EXPECT_TRUE(program.Choosing()) << "no row selected: nothing to use";
    Click(WindowId::Chooser, 5150, 100);  // its "X"
    EXPECT_FALSE(program.Choosing());
    EXPECT_EQ(program.Choice(), std::nullopt);
    EXPECT_EQ(shell.log, (Log{"show chooser", "hide chooser", "show chooser", "hide chooser"}));
}

TEST_F(WindowControllerTest, ThePreviewStaysDockedUnderMain) {
    // Moving another window must not dock the preview again; only main's move does.
    program.WindowMoved(WindowId::ViewBinds);
    program.WindowMoved(WindowId::Main);
    EXPECT_EQ(shell.log, Log{"dock preview under main"});
}

TEST_F(WindowControllerTest, ThePreviewFollowsTheNameBox) {
    shell.SetNameBoxText("^1Bb^7Tester");
    EXPECT_EQ(test::CaptionOf(program, kFreeForAllStrip), "^1Bb^7Tester");
    EXPECT_EQ(test::CaptionOf(program, kTeamStrip), "^1Bb^7Tester");
    // Colour codes count towards the length: "^1", "Bb" and "^7" are 2 bytes each and "Tester" is
    // 6, so 12.
    EXPECT_EQ(test::CaptionOf(program, kPreviewHints[0]), "as a name: 12 of 35 bytes");

    // The palette's "^@" swatch is green, but the game draws black.
    shell.caret = 0;
    // The caret is at 0, so the code goes in front of the text and the count rises by 2 to 14.
    Click(WindowId::Main, 200, 2000);
    EXPECT_EQ(test::CaptionOf(program, kTeamStrip), "^@^1Bb^7Tester");
    EXPECT_EQ(test::CaptionOf(program, kPreviewHints[0]),
              "as a name: 14 of 35 bytes\n - black colour codes are removed");

    shell.SetNameBoxText("say \"hi\"; quit");
    const std::string hints = test::CaptionOf(program, kPreviewHints[0]);
    // Both hint captions carry the same text, so the searches below need only one of them.
    EXPECT_EQ(test::CaptionOf(program, kPreviewHints[1]), hints);
    EXPECT_NE(hints.find("\n - a double quote: the name cannot be written, sof2mp.cfg cannot hold it"),
              std::string::npos)
        << hints;
    // The needle runs on from the heading to the hint, so this also checks that the hint is the
    // first one under "as a message:".
    EXPECT_NE(hints.find("\nas a message:\n - a double quote: the message cannot be bound, sof2mp.cfg cannot hold it"),
              std::string::npos)
        << hints;
}

}  // namespace
}  // namespace sof2
