// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/hit_test.h"
#include "forms/layout.h"

namespace sof2::test {

// Where a press reaches the control of that name in the window's table, so
// that a test clicks a control by its name and not by copied coordinates.
inline TwipsPoint PressPoint(const FormLayout& layout, std::string_view controlName) {
    const Control* control = layout.Named(controlName);
    if (!control) throw std::invalid_argument(layout.name + " has no control " + std::string(controlName));
    const std::optional<TwipsPoint> point = sof2::PressPoint(layout, *control);
    if (!point) throw std::invalid_argument(std::string(controlName) + " lies under others in " + layout.name);
    return *point;
}

}  // namespace sof2::test
