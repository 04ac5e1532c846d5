// SPDX-License-Identifier: MIT
#include "forms/hit_test.h"

#include <utility>

namespace sof2 {
namespace {

bool TakesMouse(const Control& control) { return control.kind == Kind::Label || control.kind == Kind::Picture; }

}  // namespace

const Control* ControlAt(const FormLayout& layout, int x, int y) {
    for (const auto& control : layout.controls)
        if (TakesMouse(control) && control.rect.Contains(x, y)) return &control;
    return nullptr;
}

MouseDue FormMouse::Press(const FormLayout& layout, int x, int y, MouseButton button) {
    pressed_ = ControlAt(layout, x, y);
    if (!pressed_ || pressed_->trigger != Trigger::Press) return {};
    if (pressed_->menu && button == MouseButton::Right) return {};
    return {pressed_};
}

MouseDue FormMouse::Release(const FormLayout& layout, int x, int y, MouseButton button) {
    const Control* pressed = std::exchange(pressed_, nullptr);
    if (!pressed || ControlAt(layout, x, y) != pressed) return {};
    if (button == MouseButton::Right && pressed->menu) return {pressed, true};
    if (button != MouseButton::Left || pressed->trigger != Trigger::Click) return {};
    return {pressed};
}

}  // namespace sof2
