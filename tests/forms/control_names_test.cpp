// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "forms/control_names.h"
#include "forms/window_controller.h"
#include "forms/window_layouts.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

// Checks the constants that name boxes and labels against the window layouts they point into. A
// constant holds a window and a control name, and the tests look the name up in that window's
// layout, then check its kind and, for a shaded caption, its place and colour. The last test goes
// through the window controller, where a wrong label has to throw. A new box constant belongs in
// this table, and a new label in the next, to be checked at all.
const BoxPlace kBoxes[] = {kNameBox, kChoicesBox, kKeyNamesBox, kGlobalMessagesBox, kTeamMessagesBox};

const LabelPlace kLabels[] = {
    kSplashStatus,    kGlobalCountCaption[0], kGlobalCountCaption[1], kTeamCountCaption[0], kTeamCountCaption[1],
    kPreviewHints[0], kPreviewHints[1],       kFreeForAllStrip,       kTeamStrip,
};

// Needs just a valid window, not a name that exists there, so it can also describe the wrong
// labels in the last test.
std::string Where(WindowId window, std::string_view name) { return std::string(name) + " in " + LayoutOf(window).name; }

TEST(ControlNames, EveryBoxIsATextOrListBoxOfItsWindow) {
    for (const BoxPlace& box : kBoxes) {
        SCOPED_TRACE(Where(box.window, box.name));
        const FormLayout layout = LayoutOf(box.window);
        const Control* control = layout.Named(box.name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->kind == Kind::TextBox || control->kind == Kind::ListBox);
    }
    // The loop accepts either kind, so these two lines pin one box of each. They use the pointers
    // unchecked: both boxes are in kBoxes, and a missing one would have ended the test in the
    // loop.
    EXPECT_EQ(LayoutOf(kGlobalMessagesBox.window).Named(kGlobalMessagesBox.name)->kind, Kind::ListBox);
    EXPECT_EQ(LayoutOf(kNameBox.window).Named(kNameBox.name)->kind, Kind::TextBox);
}

TEST(ControlNames, EveryLabelIsALabelOrGameTextOfItsWindow) {
    for (const LabelPlace& label : kLabels) {
        SCOPED_TRACE(Where(label.window, label.name));
        const FormLayout layout = LayoutOf(label.window);
        const Control* control = layout.Named(label.name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->kind == Kind::Label || control->kind == Kind::GameText);
    }
    for (const LabelPlace& strip : kPreviewStrips)
        EXPECT_EQ(LayoutOf(strip.window).Named(strip.name)->kind, Kind::GameText) << strip.name;
}

// A shaded caption is one text at two places: the white copy sits one pixel
// right of and below its ink.
TEST(ControlNames, ShadedCaptionsPairAnInkWithItsWhiteCopy) {
    for (const ShadedCaption& caption : {kGlobalCountCaption, kTeamCountCaption, kPreviewHints}) {
        SCOPED_TRACE(Where(caption[0].window, caption[0].name));
        // Ink and copy are looked up in one layout below, which is right just when both name the
        // same window.
        ASSERT_EQ(caption[0].window, caption[1].window);
        const FormLayout layout = LayoutOf(caption[0].window);
        const Control* ink = layout.Named(caption[0].name);
        const Control* white = layout.Named(caption[1].name);
        ASSERT_TRUE(ink && white);
        EXPECT_EQ(white->ink, kWhite);
        EXPECT_NE(ink->ink, kWhite);
        // Both offsets are copy minus ink, so a copy to the left of or above its ink would give a
        // negative number and fail.
        EXPECT_EQ(white->rect.left - ink->rect.left, kTwipsPerPixel);
        EXPECT_EQ(white->rect.top - ink->rect.top, kTwipsPerPixel);
    }
}

// A label the windows lack, or a box named as a label, is a fault of the
// program: it fails at once instead of leaving a caption unset.
TEST(ControlNames, AMisnamedLabelThrows) {
    // The controller is given the shell and the dialogs, so they are declared first and destroyed
    // after it.
    test::RecordingShell shell;
    test::ScriptedDialogs dialogs;
    WindowController program{shell, dialogs};
    // The name exists, but in the preview. Together with the unknown name and the box, this covers
    // three ways to be wrong: no such name, the wrong window, the wrong kind.
    const LabelPlace wrongWindow{WindowId::Main, kPreviewHints[0].name};
    const LabelPlace aBox{kNameBox.window, kNameBox.name};
    for (const LabelPlace& label : {LabelPlace{WindowId::Preview, "nothing"}, wrongWindow, aBox}) {
        SCOPED_TRACE(Where(label.window, label.name));
        EXPECT_THROW(program.SetCaption(label, "text"), std::logic_error);
    }
    // The throw has to come before anything is passed on to the shell.
    EXPECT_TRUE(shell.log.empty());
}

}  // namespace
}  // namespace sof2
