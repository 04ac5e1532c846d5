// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

#include "forms/control_names.h"
#include "forms/window_controller.h"

namespace sof2::test {

// The text the program has given the label, as its window draws it.
inline const std::string& CaptionOf(const WindowController& program, LabelPlace label) {
    const Control* control = program.layout(label.window).Named(label.name);
    if (!control) throw std::logic_error("no label " + std::string(label.name));
    return control->text;
}

}  // namespace sof2::test
