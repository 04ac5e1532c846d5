// SPDX-License-Identifier: MIT
#include "forms/hit_test.h"

#include <utility>

namespace sof2 {
namespace {

// Turns points in twips into controls by walking the table front to back and taking the first
// label or picture that holds the point. FormMouse builds on this: Press remembers what lies under
// the pointer and Release compares it with what lies there then, so both need the same layout,
// unchanged in between. PressPoint goes the other way, from a control to a point that hits it.
bool TakesMouse(const Control& control) { return control.kind == Kind::Label || control.kind == Kind::Picture; }

}  // namespace

const Control* ControlAt(const FormLayout& layout, int x, int y) {
    for (const auto& control : layout.controls)
        if (TakesMouse(control) && control.rect.Contains(x, y)) return &control;
    return nullptr;
}

MouseDue FormMouse::Press(const FormLayout& layout, int x, int y, MouseButton button) {
    // Kept even when nothing runs now, since Release needs it to tell a click.
    pressed_ = ControlAt(layout, x, y);
    if (!pressed_ || pressed_->trigger != Trigger::Press) return {};
    // The menu waits for the release, so the press stays silent here.
    if (pressed_->menu && button == MouseButton::Right) return {};
    return {pressed_};
}

MouseDue FormMouse::Release(const FormLayout& layout, int x, int y, MouseButton button) {
    // Cleared whatever comes of it, so that a second release without a press sets nothing off.
    const Control* pressed = std::exchange(pressed_, nullptr);
    if (!pressed || ControlAt(layout, x, y) != pressed) return {};
    if (button == MouseButton::Right && pressed->menu) return {pressed, true};
    if (button != MouseButton::Left || pressed->trigger != Trigger::Click) return {};
    return {pressed};
}

namespace {

bool InABox(const FormLayout& layout, int x, int y) {
    for (const Control& control : layout.controls)
        if ((control.kind == Kind::TextBox || control.kind == Kind::ListBox) && control.rect.Contains(x, y))
            return true;
    return false;
}

// What a press there reaches: the control itself, or for a panel, which
// takes no press, the panel where no control or box lies in front.
bool Reaches(const FormLayout& layout, const Control& control, int x, int y) {
    if (control.kind == Kind::Shape) return !ControlAt(layout, x, y) && !InABox(layout, x, y);
    // ControlAt returns no lines or game-text strips, so PressPoint finds no point for those.
    return ControlAt(layout, x, y) == &control;
}

}  // namespace

std::optional<TwipsPoint> PressPoint(const FormLayout& layout, const Control& control) {
    const int step = kTwipsPerPixel;
    // Six pixels in, 90 twips, from the left and the top, without a test of what lies in front.
    if (control.kind == Kind::TextBox || control.kind == Kind::ListBox)
        return TwipsPoint{control.rect.left + 6 * step, control.rect.top + 6 * step};
    const int midX = control.rect.left + control.rect.width / 2;
    const int midY = control.rect.top + control.rect.height / 2;
    std::optional<TwipsPoint> best;
    long bestDistance = 0;
    // Tries pixel centres: 15 / 2 gives 7 twips, then steps of 15, so an area of 300 by 285 twips
    // gets 20 by 19 tries.
    for (int y = control.rect.top + step / 2; y < control.rect.top + control.rect.height; y += step) {
        for (int x = control.rect.left + step / 2; x < control.rect.left + control.rect.width; x += step) {
            if (!Reaches(layout, control, x, y)) continue;
            const long distance = static_cast<long>(x - midX) * (x - midX) + static_cast<long>(y - midY) * (y - midY);
            // Of points equally near, the first found stays: the upper one, then the left one.
            if (!best || distance < bestDistance) {
                best = TwipsPoint{x, y};
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace sof2
