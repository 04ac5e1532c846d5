// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "forms/hit_test.h"
#include "forms/window_layouts.h"
#include "support/handler_names.h"

namespace sof2 {
namespace {

using test::HandlerName;

// The handler a left click (press and release) at a point runs, if any.
std::string Clicked(const FormLayout& layout, int x, int y) {
    // A new FormMouse for each call, so no press is left over from an earlier point. Controls that
    // act on the press are reported at once and never reach the release; for the others the
    // release at the same point completes the click. An empty string means that the click runs
    // nothing.
    FormMouse mouse;
    if (const Control* pressed = mouse.Press(layout, x, y, MouseButton::Left).control) return HandlerName(*pressed);
    const Control* clicked = mouse.Release(layout, x, y, MouseButton::Left).control;
    return clicked ? HandlerName(*clicked) : std::string();
}

// The points are chosen in pairs on either side of an edge or an overlap, so a change in the
// controls' order or size shows up as a wrong handler. At 4260 main's minimise button still covers
// the X; at 4275 the X has it. The same goes for Image21 at 1940 and Image22 at 1955.
TEST(HitTest, PressesGoToTheFrontMostLabelOrPicture) {
    struct Case {
        const char* what;
        WindowId window;
        int x, y;
        std::string handler;
    };
    const auto main = WindowId::Main, viewbinds = WindowId::ViewBinds, bindvalues = WindowId::BindValues;
    // An empty handler can also mean that a control without one lies in front: the splash's status
    // text hides the picture behind it, which would have answered. A white rim likewise runs
    // nothing where no other control covers it.
    const Case cases[] = {
        {"splash picture", WindowId::LoadUp, 1000, 300, "Image1_MouseDown"},
        {"splash status text lies in front of the picture", WindowId::LoadUp, 1000, 700, ""},

        {"main title strip", main, 1500, 100, "Label9_MouseDown"},
        {"main strip in front of the colours caption", main, 1380, 100, "Label9_MouseDown"},
        {"main colours caption", main, 300, 100, ""},
        {"main minimise", main, 4150, 100, "Label40_Click"},
        {"main minimise in front of X, 4245", main, 4245, 100, "Label40_Click"},
        {"main minimise in front of X, 4260", main, 4260, 100, "Label40_Click"},
        {"main X", main, 4300, 100, "Label42_Click"},
        {"main white minimise rim under X acts as X", main, 4275, 100, "Label42_Click"},
        {"main white minimise bottom rim", main, 4200, 210, ""},
        {"main white X right rim", main, 4415, 100, ""},
        {"main white X bottom rim", main, 4300, 225, ""},
        {"main set mp name", main, 1500, 1000, "setmp_Click"},
        {"main set mp name white rim", main, 2270, 1000, ""},
        {"main clear", main, 2400, 1000, "Label7_Click"},
        {"main clear in front of bind message", main, 3100, 1000, "Label7_Click"},
        {"main bind message in front of white clear", main, 3170, 1000, "Label4_Click"},
        {"main bind message", main, 3500, 1000, "Label4_Click"},
        {"main view all", main, 2500, 1200, "Label38_Click"},
        {"main view all white right rim", main, 3920, 1300, ""},
        {"main view all white bottom rim", main, 2500, 1355, ""},
        {"main white rule", main, 2000, 1380, ""},
        {"main first swatch", main, 200, 400, "Label11_Click"},
        {"main click area reaches above its swatch", main, 200, 590, "Label12_Click"},
        {"main between click areas", main, 200, 570, ""},
        {"main last swatch", main, 1000, 3000, "Label36_Click"},
        {"main left panel below the swatches", main, 600, 3200, ""},
        {"main first symbol", main, 1500, 1700, "Image1_Click"},
        {"main last symbol", main, 4400, 2900, "Image24_Click"},
        {"main Image22 in front of Image21", main, 4000, 1955, "Image22_Click"},
        {"main Image21 above the overlap", main, 4000, 1940, "Image21_Click"},
        {"main between symbols", main, 1820, 1700, ""},
        {"main symbols caption", main, 2000, 1500, ""},
        {"main name box lets the press through", main, 2000, 600, ""},

        {"viewbinds top band", viewbinds, 100, 100, "Label5_MouseDown"},
        {"viewbinds band over the white title strip", viewbinds, 6000, 100, "Label5_MouseDown"},
        {"viewbinds band bottom row", viewbinds, 3000, 360, "Label5_MouseDown"},
        {"viewbinds below the band", viewbinds, 3000, 380, ""},
        {"viewbinds right of the band", viewbinds, 6450, 100, ""},
        {"viewbinds close", viewbinds, 5500, 4500, "Label2_Click"},
        {"viewbinds close white right rim", viewbinds, 5995, 4500, ""},
        {"viewbinds close white bottom rim", viewbinds, 5500, 4655, ""},
        {"viewbinds count caption", viewbinds, 3300, 500, ""},

        {"bindvalues title strip", bindvalues, 1000, 150, "Label10_MouseDown"},
        {"bindvalues dark strip above the white one", bindvalues, 1000, 50, ""},
        {"bindvalues minimise in front of the strip", bindvalues, 3095, 100, "Label3_Click"},
        {"bindvalues minimise in front of X", bindvalues, 3240, 100, "Label3_Click"},
        {"bindvalues X", bindvalues, 3300, 100, "Label2_Click"},
        {"bindvalues white X right rim", bindvalues, 3395, 100, ""},
        {"bindvalues white minimise bottom rim", bindvalues, 3150, 245, ""},
        {"bindvalues panel", bindvalues, 1000, 2150, ""},
    };
    for (const auto& c : cases) {
        // Names the case in a failure, as many of them share the same handler.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Clicked(LayoutOf(c.window), c.x, c.y), c.handler);
    }
}

// One FormMouse goes through the whole sequence, so each step also shows what the one before left
// behind. The point 1500, 1000 is on set mp name, and 3500, 1000 is on bind message.
TEST(HitTest, AClickNeedsTheLeftButtonPressedAndReleasedOnTheSameControl) {
    const FormLayout main = MainLayout();
    FormMouse mouse;
    const auto left = MouseButton::Left;
    EXPECT_EQ(mouse.Press(main, 1500, 1000, left).control, nullptr) << "a click control waits for the release";
    // Letting go on another control runs neither of them and uses up the press.
    EXPECT_EQ(mouse.Release(main, 3500, 1000, left).control, nullptr) << "released on bind message";
    EXPECT_EQ(mouse.Press(main, 1500, 1000, MouseButton::Right).control, nullptr);
    // The result is kept because it says two things: which control is due, and whether its menu is
    // to open.
    const MouseDue right = mouse.Release(main, 1500, 1000, MouseButton::Right);
    EXPECT_EQ(right.control, nullptr) << "the right button";
    EXPECT_FALSE(right.menu) << "set mp name has no menu";
    // The last press was the right button's and is already completed, so a left release alone must
    // not count as a click.
    EXPECT_EQ(mouse.Release(main, 1500, 1000, left).control, nullptr) << "no press left to complete";
}

// The point is on the viewer's top band. Its handler runs for the right button too, unlike main's
// title strip, which keeps that button for its menu.
TEST(HitTest, PressControlsRunOnAnyButtonsPress) {
    const FormLayout viewbinds = ViewBindsLayout();
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        // Each button starts with a new mouse, so no round depends on the one before.
        FormMouse mouse;
        const MouseDue due = mouse.Press(viewbinds, 100, 100, button);
        ASSERT_NE(due.control, nullptr);
        EXPECT_EQ(HandlerName(*due.control), "Label5_MouseDown");
        EXPECT_FALSE(due.menu);
        // If the release reported the control again, its handler would run twice for one click.
        EXPECT_EQ(mouse.Release(viewbinds, 100, 100, button).control, nullptr) << "the press already ran it";
    }
}

// Main's title strip drags on the left or middle button, and opens main's
// menu on a right click, as a title bar does.
TEST(HitTest, ARightClickOnMainsTitleStripOpensItsMenu) {
    const FormLayout main = MainLayout();
    FormMouse mouse;
    const MouseDue left = mouse.Press(main, 1500, 100, MouseButton::Left);
    ASSERT_NE(left.control, nullptr);
    EXPECT_EQ(HandlerName(*left.control), "Label9_MouseDown");
    // No release comes between these presses: a press control is due each time, whatever button
    // went down before.
    EXPECT_NE(mouse.Press(main, 1500, 100, MouseButton::Middle).control, nullptr);

    // The right press only remembers the strip. The menu is due at the release, as for any click.
    EXPECT_EQ(mouse.Press(main, 1500, 100, MouseButton::Right).control, nullptr) << "no drag";
    // The pointer has moved a little but is still on the strip: press and release must meet the
    // same control, not the same point.
    const MouseDue menu = mouse.Release(main, 1510, 110, MouseButton::Right);
    EXPECT_TRUE(menu.menu);
    // The strip comes back with the menu flag set, so the caller must look at the flag before it
    // runs the control's handler.
    EXPECT_EQ(menu.control, main.Named("Label9"));

    mouse.Press(main, 1500, 100, MouseButton::Right);
    // The release is over another control, so the press on the strip opens no menu.
    EXPECT_FALSE(mouse.Release(main, 2000, 1000, MouseButton::Right).menu) << "let go off the strip";
}

}  // namespace
}  // namespace sof2
