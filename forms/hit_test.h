// SPDX-License-Identifier: MIT
#pragma once

#include "forms/layout.h"

namespace sof2 {

// The front-most label or picture at a point in twips, whether or not it has
// an action; shapes, lines and the boxes let presses through.
const Control* ControlAt(const FormLayout& layout, int x, int y);

// Which control's action a press or a release of the mouse runs. A press
// runs a Press control at once; a click is a press and a release of the
// left button on the same control.
class FormMouse {
public:
    const Control* Press(const FormLayout& layout, int x, int y);
    const Control* Release(const FormLayout& layout, int x, int y, bool leftButton);

private:
    const Control* pressed_ = nullptr;
};

}  // namespace sof2
