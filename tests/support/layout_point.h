// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/hit_test.h"
#include "forms/layout.h"

namespace sof2::test {

// A point of a window, in twips.
struct Twips {
    int x;
    int y;
};

namespace detail {

inline bool InABox(const FormLayout& layout, int x, int y) {
    for (const Control& control : layout.controls)
        if ((control.kind == Kind::TextBox || control.kind == Kind::ListBox) && control.rect.Contains(x, y))
            return true;
    return false;
}

// What a press there reaches: the control itself, or for a panel, which
// takes no press, the panel where no control or box lies in front.
inline bool Reaches(const FormLayout& layout, const Control& control, int x, int y) {
    if (control.kind == Kind::Shape) return !ControlAt(layout, x, y) && !InABox(layout, x, y);
    return ControlAt(layout, x, y) == &control;
}

}  // namespace detail

// The pixel centre nearest the control's middle where a press reaches the
// control and no other in front of it; a box, which the shell hosts, at its
// top left corner's first row, where its first line lies. None when every
// point of the control lies under others.
inline std::optional<Twips> PressPoint(const FormLayout& layout, const Control& control) {
    const int step = kTwipsPerPixel;
    if (control.kind == Kind::TextBox || control.kind == Kind::ListBox)
        return Twips{control.rect.left + 6 * step, control.rect.top + 6 * step};
    const int midX = control.rect.left + control.rect.width / 2;
    const int midY = control.rect.top + control.rect.height / 2;
    std::optional<Twips> best;
    long bestDistance = 0;
    for (int y = control.rect.top + step / 2; y < control.rect.top + control.rect.height; y += step) {
        for (int x = control.rect.left + step / 2; x < control.rect.left + control.rect.width; x += step) {
            if (!detail::Reaches(layout, control, x, y)) continue;
            const long distance = static_cast<long>(x - midX) * (x - midX) + static_cast<long>(y - midY) * (y - midY);
            if (!best || distance < bestDistance) {
                best = Twips{x, y};
                bestDistance = distance;
            }
        }
    }
    return best;
}

// Where a press reaches the control of that name in the window's table, so
// that a test clicks a control by its name and not by copied coordinates.
inline Twips PressPoint(const FormLayout& layout, std::string_view controlName) {
    const Control* control = layout.Named(controlName);
    if (!control) throw std::invalid_argument(layout.name + " has no control " + std::string(controlName));
    const std::optional<Twips> point = PressPoint(layout, *control);
    if (!point) throw std::invalid_argument(std::string(controlName) + " lies under others in " + layout.name);
    return *point;
}

}  // namespace sof2::test
