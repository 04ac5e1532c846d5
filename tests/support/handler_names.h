// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "forms/layout.h"

namespace sof2::test {

// The name the window's table gives a control's event, "Label42_Click" or
// "Label9_MouseDown"; empty when the control has none.
inline std::string HandlerName(const Control& control) {
    switch (control.trigger) {
    case Trigger::Click: return control.name + "_Click";
    case Trigger::Press: return control.name + "_MouseDown";
    case Trigger::None: break;
    }
    return {};
}

}  // namespace sof2::test
