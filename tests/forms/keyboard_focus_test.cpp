// SPDX-License-Identifier: MIT
// The keyboard in the windows, as the controller's focus takes each key:
// Tab and the arrows, Enter and Space, Escape, the menu key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/focus.h"
#include "forms/window_controller.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

using Names = std::vector<std::string>;

class KeyboardTest : public ::testing::Test {
protected:
    test::RecordingShell shell;
    test::ScriptedDialogs dialogs;
    WindowController program{shell, dialogs};

    void SetUp() override { shell.program = &program; }

    void Press(WindowId window, std::initializer_list<Key> keys) {
        for (const Key key : keys) program.KeyPressed(window, key);
    }
    std::string Focused(WindowId window) {
        const Control* control = program.Focused(window);
        return control ? control->name : "";
    }
};

TEST_F(KeyboardTest, TabAndArrowsReachASwatchAndEnterInsertsItThenTypingGoesOnInTheNameBox) {
    shell.nameBox = "Bob";
    shell.caret = 3;
    Press(WindowId::Main, {Key::Tab});
    EXPECT_EQ(shell.focus, Names{"main mpname"});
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
    Press(WindowId::Main, {Key::BackTab, Key::BackTab, Key::BackTab});
    EXPECT_EQ(Focused(WindowId::Main), "Image1");
    Press(WindowId::Main, {Key::End});
    EXPECT_EQ(Focused(WindowId::Main), "Image24");
    Press(WindowId::Main, {Key::Up, Key::Up, Key::Up, Key::Left, Key::Left, Key::Left, Key::Left, Key::Left});
    EXPECT_EQ(Focused(WindowId::Main), "Image1");
    Press(WindowId::Main, {Key::End, Key::Home});
    EXPECT_EQ(Focused(WindowId::Main), "Image1");
    Press(WindowId::Main, {Key::Space});
    EXPECT_EQ(shell.nameBox, "Bob^1\x1C");
}

// A palette is one Tab stop: a round of main takes nine presses, and a
// palette's stop is where its focus was last.
TEST_F(KeyboardTest, EachPaletteIsOneTabStopThatKeepsItsPlace) {
    const Names round = {"mpname", "setmp", "Label7", "Label4", "Label38", "Label11", "Image1", "Label40", "Label42"};
    Names visited;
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
    Press(WindowId::Main, {Key::BackTab});
    EXPECT_EQ(Focused(WindowId::Main), "Label12");
}

TEST_F(KeyboardTest, EnterAndSpaceActOnlyOnADrawnControl) {
    shell.nameBox = "x";
    Press(WindowId::Main, {Key::Tab, Key::Enter, Key::Space});
    EXPECT_EQ(shell.nameBox, "x") << "the name box keeps its own keys";
    Press(WindowId::Main, {Key::Tab, Key::Tab, Key::Space});
    EXPECT_EQ(Focused(WindowId::Main), "mpname") << "clear puts the caret in the name box";
    EXPECT_EQ(shell.nameBox, "");
    EXPECT_EQ(shell.focus.back(), "main mpname");
}

TEST_F(KeyboardTest, EscapeHidesAWindowAsItsOwnCloseDoes) {
    shell.shown = {{WindowId::Main, true}, {WindowId::ViewBinds, true}, {WindowId::BindValues, true}};
    for (const WindowId window : {WindowId::ViewBinds, WindowId::BindValues, WindowId::Preview, WindowId::Chooser})
        program.KeyPressed(window, Key::Escape);
    program.KeyPressed(WindowId::Main, Key::Escape);
    program.KeyPressed(WindowId::LoadUp, Key::Escape);
    EXPECT_EQ(shell.log,
              (std::vector<std::string>{"hide viewbinds", "hide bindvalues", "hide preview", "hide chooser"}))
        << "main and the splash have no close that hides";
}

TEST_F(KeyboardTest, MainsMenuShowsAgainAWindowItsXHid) {
    program.ShowMain();
    program.CloseRequested(WindowId::BindValues);
    program.CloseRequested(WindowId::Preview);
    shell.log.clear();
    shell.menuPick = 0;
    program.KeyPressed(WindowId::Main, Key::Menu);
    shell.menuPick = 1;
    program.OpenMenu(WindowId::Main, true);
    shell.menuPick.reset();
    program.OpenMenu(WindowId::Main, true);
    ASSERT_EQ(shell.menus.size(), 3u);
    EXPECT_EQ(shell.menus[0], (Names{"key names", "name preview", "history of changes\tF8", "favourite names\tF7",
                                     "key that takes the name set last..."}));
    EXPECT_EQ(shell.log, (Names{"show bindvalues", "dock preview under main", "show preview"}));
    program.KeyPressed(WindowId::ViewBinds, Key::Menu);
    EXPECT_EQ(shell.menus.size(), 3u) << "only main has a menu";
}

// The windows that belong to main, the preview among them, go with it and
// come back with it, once however often the system says it is back.
TEST_F(KeyboardTest, MainsWindowsGoAwayWithMinimisedMainAndComeBackWithIt) {
    program.ShowMain();
    shell.log.clear();
    Press(WindowId::Main, {Key::BackTab, Key::BackTab, Key::Enter});
    EXPECT_EQ(Focused(WindowId::Main), "Label40");
    program.Restored(WindowId::BindValues);
    program.Restored(WindowId::Main);
    program.Restored(WindowId::Main);
    EXPECT_EQ(shell.log, (Names{"hide bindvalues", "hide preview", "minimise main", "show bindvalues",
                                "dock preview under main", "show preview"}));
}

}  // namespace
}  // namespace sof2
