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

const Control* FormMouse::Press(const FormLayout& layout, int x, int y) {
    pressed_ = ControlAt(layout, x, y);
    return pressed_ && pressed_->trigger == Trigger::Press ? pressed_ : nullptr;
}

const Control* FormMouse::Release(const FormLayout& layout, int x, int y, bool leftButton) {
    const Control* pressed = std::exchange(pressed_, nullptr);
    if (!pressed || pressed->trigger != Trigger::Click || !leftButton) return nullptr;
    return ControlAt(layout, x, y) == pressed ? pressed : nullptr;
}

}  // namespace sof2
