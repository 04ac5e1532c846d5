// SPDX-License-Identifier: MIT
#include "forms/window_tables.h"

#include <stdexcept>

#include "forms/window_layouts.h"

namespace sof2 {
namespace {

std::array<FormLayout, kWindowCount> AllLayouts() {
    std::array<FormLayout, kWindowCount> layouts;
    for (const WindowId id : kWindows) layouts[static_cast<std::size_t>(id)] = LayoutOf(id);
    return layouts;
}

Control& LabelIn(FormLayout& layout, LabelPlace label) {
    auto* control = layout.Named(label.name);
    if (!control || (control->kind != Kind::Label && control->kind != Kind::GameText))
        throw std::logic_error("no label " + std::string(label.name) + " in " + layout.name);
    return *control;
}

}  // namespace

WindowTables::WindowTables(Shell& shell) : shell_(shell), layouts_(AllLayouts()) {}

void WindowTables::SetCaption(LabelPlace label, const std::string& text) {
    Control& control = LabelIn(layouts_[static_cast<std::size_t>(label.window)], label);
    // The splash sets its status on every tick while it waits for the game.
    if (control.text == text) return;
    control.text = text;
    shell_.Invalidate(label.window);
}

}  // namespace sof2
