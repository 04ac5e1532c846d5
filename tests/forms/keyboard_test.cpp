// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/focus.h"
#include "forms/palettes.h"
#include "forms/window_controller.h"
#include "forms/window_layouts.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

using Names = std::vector<std::string>;

// Keeps the order of the list and turns an empty list into empty Names, which the splash's row
// below relies on. The pointers are followed unchecked, so none may be null.
Names NamesOf(const std::vector<const Control*>& controls) {
    Names names;
    for (const Control* control : controls) names.push_back(control->name);
    return names;
}

// Main's palettes as their tables list them, row by row.
Names PaletteNames() {
    // Colours go in before symbols, since the focus order below is compared element by element.
    Names names;
    for (const auto& entry : ColourPalette()) names.push_back(entry.label);
    for (const auto& entry : SymbolPalette()) names.push_back(entry.image);
    return names;
}

TEST(FocusOrder, BoxesAndButtonsThenTheSwatchesThenTheSymbolsThenTheFrame) {
    // Five boxes and buttons take indexes 0 to 4, so the first swatch lands at 5.
    Names main = {"mpname", "setmp", "Label7", "Label4", "Label38"};
    for (const auto& name : PaletteNames()) main.push_back(name);
    main.insert(main.end(), {"Label40", "Label42"});
    const struct {
        WindowId window;
        Names order;
    } cases[] = {
        {WindowId::Main, main},
        {WindowId::ViewBinds, {"mes", "tmes", "nkeys", "remove", "Label2"}},
        {WindowId::BindValues, {"Text1", "Label3", "Label2"}},
        {WindowId::Preview, {"Label2"}},
        {WindowId::Chooser, {"installs", "Label4", "Label2"}},
        {WindowId::Favourites, {"names", "keep", "take", "remove", "up", "down", "key", "inTurn", "Label2"}},
        {WindowId::LoadUp, {}},
    };
    for (const auto& c : cases) {
        // The layout is kept in a local so that it outlives the control pointers that NamesOf
        // reads.
        const FormLayout layout = LayoutOf(c.window);
        SCOPED_TRACE(layout.name);
        EXPECT_EQ(NamesOf(FocusOrder(layout)), c.order);
    }
    // The expected order above is built from the palette tables themselves, so a reordered table
    // could still agree with it. These fixed names pin the order down: five controls and 27
    // swatches put the first symbol at 5 + 27 = 32.
    EXPECT_EQ(main[5], "Label11");
    EXPECT_EQ(main[6], "Label20") << "the first row's middle swatch";
    EXPECT_EQ(main[32], "Image1");
    EXPECT_EQ(main[33], "Image5") << "the first row's second symbol";
}

TEST(FocusOrder, TabGoesRoundBothWays) {
    // Controls are compared by address here, not by name, so every pointer has to come from this
    // one layout object.
    const FormLayout viewer = ViewBindsLayout();
    const Control* global = viewer.Named("mes");
    const Control* team = viewer.Named("tmes");
    const Control* close = viewer.Named("Label2");
    EXPECT_EQ(NextFocus(viewer, nullptr, true), global) << "from nowhere to the first";
    EXPECT_EQ(NextFocus(viewer, nullptr, false), close) << "or to the last";
    EXPECT_EQ(NextFocus(viewer, global, true), team);
    EXPECT_EQ(NextFocus(viewer, close, true), global);
    EXPECT_EQ(NextFocus(viewer, global, false), close);
    // A control outside the focus order counts as nowhere, so going forward from it starts at the
    // first stop.
    EXPECT_EQ(NextFocus(viewer, viewer.Named("Label1"), true), global) << "a control that takes no focus";
    EXPECT_EQ(NextFocus(LoadUpLayout(), nullptr, true), nullptr) << "the splash takes none";
}

TEST(FocusOrder, ArrowsMoveWithinAPalettesGrid) {
    const FormLayout main = MainLayout();
    // At an edge the step gives back the control it started from: it neither wraps nor returns
    // null. Down adds one to a symbol's number and Right adds four, so Image1 goes to Image5,
    // while Image21 in the last column stays.
    const struct {
        const char* from;
        Key key;
        const char* to;
    } cases[] = {
        {"Label11", Key::Right, "Label20"}, {"Label20", Key::Left, "Label11"}, {"Label11", Key::Left, "Label11"},
        {"Label11", Key::Up, "Label11"},    {"Label11", Key::Down, "Label12"}, {"Label29", Key::Right, "Label29"},
        {"Label14", Key::Up, "Label13"},    {"Label36", Key::Down, "Label36"}, {"Label36", Key::Right, "Label36"},
        {"Label18", Key::Down, "Label18"},  {"Image1", Key::Right, "Image5"},  {"Image21", Key::Right, "Image21"},
        {"Image21", Key::Down, "Image22"},  {"Image4", Key::Up, "Image3"},     {"Image24", Key::Down, "Image24"},
        {"Image2", Key::Left, "Image2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const Control* to = GridStep(main, *main.Named(c.from), c.key);
        // Stops the test before a null is followed on the next line; the rows after it are then
        // not tried.
        ASSERT_NE(to, nullptr);
        EXPECT_EQ(to->name, c.to);
    }
    // Null means that the key is no grid move at all, which a caller can tell from an edge, where
    // the same control comes back.
    EXPECT_EQ(GridStep(main, *main.Named("setmp"), Key::Right), nullptr) << "no grid";
    EXPECT_EQ(GridStep(main, *main.Named("Label11"), Key::Enter), nullptr) << "no arrow";
}

TEST(FocusOrder, TheMarkGoesRoundTheSwatchNotItsClickArea) {
    const FormLayout main = MainLayout();
    // Label12 stands 15 twips above its swatch Shape3.
    EXPECT_EQ(ToPixels(FocusArea(*main.Named("Label12"))), (PixelRect{8, 40, 20, 19}));
    // A control without a separate swatch is marked round its own rectangle.
    EXPECT_EQ(ToPixels(FocusArea(*main.Named("setmp"))), ToPixels(main.Named("setmp")->rect));
}

// Drives the controller without real windows: keys go straight into KeyPressed, and the results
// are read back from the shell's records and the controller's focus. Each test gets a fresh
// fixture, so no focus or palette place carries over.
class KeyboardTest : public ::testing::Test {
protected:
    test::RecordingShell shell;
    test::ScriptedDialogs dialogs;
    // Must stay declared after shell and dialogs, because members are built in the order of
    // declaration and this one is handed both.
    WindowController program{shell, dialogs};

    // The shell's link back to the controller can only be set once both exist.
    void SetUp() override { shell.program = &program; }

    void Press(WindowId window, std::initializer_list<Key> keys) {
        for (const Key key : keys) program.KeyPressed(window, key);
    }
    // No focus reads as an empty string, so a failed comparison prints a name instead of following
    // a null pointer.
    std::string Focused(WindowId window) {
        const Control* control = program.Focused(window);
        return control ? control->name : "";
    }
};

TEST_F(KeyboardTest, TabAndArrowsReachASwatchAndEnterInsertsItThenTypingGoesOnInTheNameBox) {
    shell.nameBox = "Bob";
    shell.caret = 3;
    Press(WindowId::Main, {Key::Tab});
    // The whole record is compared, so the first Tab must set the shell's focus exactly once.
    EXPECT_EQ(shell.focus, Names{"main mpname"});
    // Five more stops: setmp, Label7, Label4, Label38, then the colours at Label11.
    Press(WindowId::Main, {Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab});
    EXPECT_EQ(Focused(WindowId::Main), "Label11");
    Press(WindowId::Main, {Key::Down, Key::Down, Key::Down});
    EXPECT_EQ(Focused(WindowId::Main), "Label14");
    Press(WindowId::Main, {Key::Enter});
    EXPECT_EQ(shell.nameBox, "Bob^1");
    EXPECT_EQ(shell.focus.back(), "main mpname") << "the caret back in the name box";
    EXPECT_EQ(Focused(WindowId::Main), "mpname");

    // Shift+Tab from the name box goes round to the frame, then the symbols,
    // one stop, at their first as none was visited; End and Home go to a
    // palette's last and first.
    shell.caret = 5;
    // Label42, then Label40, then the symbols.
    Press(WindowId::Main, {Key::BackTab, Key::BackTab, Key::BackTab});
    EXPECT_EQ(Focused(WindowId::Main), "Image1");
    Press(WindowId::Main, {Key::End});
    EXPECT_EQ(Focused(WindowId::Main), "Image24");
    // Three times Up goes from Image24 to Image21 in the top row; five times Left then goes
    // through 17, 13, 9 and 5 to 1.
    Press(WindowId::Main, {Key::Up, Key::Up, Key::Up, Key::Left, Key::Left, Key::Left, Key::Left, Key::Left});
    EXPECT_EQ(Focused(WindowId::Main), "Image1");
    Press(WindowId::Main, {Key::End, Key::Home});
    EXPECT_EQ(Focused(WindowId::Main), "Image1");
    // Space inserts just as Enter did, at caret 5, behind the five characters of Bob^1.
    Press(WindowId::Main, {Key::Space});
    EXPECT_EQ(shell.nameBox, "Bob^1\x1C");
}

// A palette is one Tab stop: a round of main takes nine presses, and a
// palette's stop is where its focus was last.
TEST_F(KeyboardTest, EachPaletteIsOneTabStopThatKeepsItsPlace) {
    const Names round = {"mpname", "setmp", "Label7", "Label4", "Label38", "Label11", "Image1", "Label40", "Label42"};
    Names visited;
    // One press more than there are stops, so that the tenth shows the wrap to the name box.
    for (std::size_t i = 0; i < round.size() + 1; ++i) {
        Press(WindowId::Main, {Key::Tab});
        visited.push_back(Focused(WindowId::Main));
    }
    EXPECT_EQ(Names(visited.begin(), visited.end() - 1), round);
    EXPECT_EQ(visited.back(), "mpname") << "round again";
    // Into the colours, down a row; out to the symbols and back: the same swatch.
    Press(WindowId::Main, {Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Down});
    EXPECT_EQ(Focused(WindowId::Main), "Label12");
    Press(WindowId::Main, {Key::Tab});
    EXPECT_EQ(Focused(WindowId::Main), "Image1");
    // Going back lands on Label12, where the colours were left, and not on their first swatch.
    Press(WindowId::Main, {Key::BackTab});
    EXPECT_EQ(Focused(WindowId::Main), "Label12");
}

TEST_F(KeyboardTest, EnterAndSpaceActOnlyOnADrawnControl) {
    shell.nameBox = "x";
    Press(WindowId::Main, {Key::Tab, Key::Enter, Key::Space});
    EXPECT_EQ(shell.nameBox, "x") << "the name box keeps its own keys";
    // The two Tabs pass setmp and stop on Label7, whose action empties the box. Merely passing
    // setmp does not press it.
    Press(WindowId::Main, {Key::Tab, Key::Tab, Key::Space});
    EXPECT_EQ(Focused(WindowId::Main), "mpname") << "clear puts the caret in the name box";
    EXPECT_EQ(shell.nameBox, "");
    EXPECT_EQ(shell.focus.back(), "main mpname");
}

TEST_F(KeyboardTest, EscapeHidesAWindowAsItsOwnCloseDoes) {
    // The shown windows are set directly instead of through ShowMain, so the log holds nothing but
    // what Escape causes.
    shell.shown = {{WindowId::Main, true}, {WindowId::ViewBinds, true}, {WindowId::BindValues, true}};
    for (const WindowId window : {WindowId::ViewBinds, WindowId::BindValues, WindowId::Preview, WindowId::Chooser})
        program.KeyPressed(window, Key::Escape);
    program.KeyPressed(WindowId::Main, Key::Escape);
    program.KeyPressed(WindowId::LoadUp, Key::Escape);
    // Comparing the whole log after the last two keys proves that they added no entry.
    EXPECT_EQ(shell.log,
              (std::vector<std::string>{"hide viewbinds", "hide bindvalues", "hide preview", "hide chooser"}))
        << "main and the splash have no close that hides";
}

TEST_F(KeyboardTest, MainsMenuShowsAgainAWindowItsXHid) {
    program.ShowMain();
    program.CloseRequested(WindowId::BindValues);
    program.CloseRequested(WindowId::Preview);
    // Drops the entries of showing and closing, leaving only what the menu picks do.
    shell.log.clear();
    // The pick is an index into the menu's entries: 0 is the key names and 1 the name preview.
    shell.menuPick = 0;
    program.KeyPressed(WindowId::Main, Key::Menu);
    shell.menuPick = 1;
    program.OpenMenu(WindowId::Main, true);
    // With no pick the menu still opens and is recorded, but nothing is added to the log.
    shell.menuPick.reset();
    program.OpenMenu(WindowId::Main, true);
    ASSERT_EQ(shell.menus.size(), 3u);
    EXPECT_EQ(shell.menus[0], (Names{"key names", "name preview", "history of changes\tF8", "favourite names\tF7",
                                     "key that takes the name set last..."}));
    // The preview is docked before it is shown; the order is part of the check.
    EXPECT_EQ(shell.log, (Names{"show bindvalues", "dock preview under main", "show preview"}));
    program.KeyPressed(WindowId::ViewBinds, Key::Menu);
    EXPECT_EQ(shell.menus.size(), 3u) << "only main has a menu";
}

// The windows that belong to main, the preview among them, go with it and
// come back with it, once however often the system says it is back.
TEST_F(KeyboardTest, MainsWindowsGoAwayWithMinimisedMainAndComeBackWithIt) {
    program.ShowMain();
    shell.log.clear();
    // With no focus yet, the first BackTab goes to the last stop, Label42, and the second to
    // Label40, where Enter minimises main.
    Press(WindowId::Main, {Key::BackTab, Key::BackTab, Key::Enter});
    EXPECT_EQ(Focused(WindowId::Main), "Label40");
    // Only main's own return brings the windows back: this call adds nothing, the next one shows
    // both, and the repeat after it adds nothing again.
    program.Restored(WindowId::BindValues);
    program.Restored(WindowId::Main);
    program.Restored(WindowId::Main);
    EXPECT_EQ(shell.log, (Names{"hide bindvalues", "hide preview", "minimise main", "show bindvalues",
                                "dock preview under main", "show preview"}));
}

}  // namespace
}  // namespace sof2
