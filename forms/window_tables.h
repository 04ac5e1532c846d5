// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "forms/control_names.h"
#include "forms/layout.h"
#include "forms/shell.h"

namespace sof2 {

// The six windows' tables, and the labels' texts as they change.
class WindowTables {
public:
    explicit WindowTables(Shell& shell);

    const FormLayout& layout(WindowId window) const { return layouts_[static_cast<std::size_t>(window)]; }

    // A label that its window's table lacks throws std::logic_error: a
    // misnamed label is a fault of the program, never a caption left unset.
    void SetCaption(LabelPlace label, const std::string& text);

private:
    Shell& shell_;
    std::array<FormLayout, kWindowCount> layouts_;
};

}  // namespace sof2
