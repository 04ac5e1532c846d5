// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "forms/layout.h"

namespace sof2 {

// The front-most label or picture at a point in twips, whether or not it has
// an action; shapes, lines and the boxes let presses through.
const Control* ControlAt(const FormLayout& layout, int x, int y);

struct TwipsPoint {
    int x;
    int y;
};

// Where a player presses the control: the pixel centre nearest its middle
// where a press reaches it and no other control in front of it (on a panel,
// where nothing in front takes the press); a box, which the shell hosts, at
// its top left corner's first row, where its first line lies. None when
// every point of the control lies under others. The tests and the
// end-to-end cases click here, so that no coordinate is copied by hand.
std::optional<TwipsPoint> PressPoint(const FormLayout& layout, const Control& control);

enum class MouseButton { Left, Right, Middle };

// What a press or a release of a mouse button sets off.
struct MouseDue {
    const Control* control = nullptr;  // whose action runs
    bool menu = false;                 // or the window's menu opens, at the control
};

// Which control's action a press or a release of the mouse runs. A press
// runs a Press control at once; a click is a press and a release of the
// left button on the same control. On a control with a menu a right click
// opens the menu instead of its press.
class FormMouse {
public:
    MouseDue Press(const FormLayout& layout, int x, int y, MouseButton button);
    MouseDue Release(const FormLayout& layout, int x, int y, MouseButton button);

private:
    const Control* pressed_ = nullptr;
};

}  // namespace sof2
