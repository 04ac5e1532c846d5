// SPDX-License-Identifier: MIT
#include "forms/layout.h"

#include <algorithm>
#include <utility>

namespace sof2 {

// Turns twips into pixels by integer division, each field by itself, so remainders are dropped,
// and finds controls by exact name, the front-most where names repeat.
PixelRect ToPixels(const TwipsRect& rect) {
    return {rect.left / kTwipsPerPixel, rect.top / kTwipsPerPixel, rect.width / kTwipsPerPixel,
            rect.height / kTwipsPerPixel};
}

const Control* FormLayout::Named(std::string_view controlName) const {
    const auto found = std::ranges::find(controls, controlName, &Control::name);
    return found == controls.end() ? nullptr : &*found;
}

Control* FormLayout::Named(std::string_view controlName) {
    // The cast only undoes as_const: this overload runs on a layout that is not const.
    return const_cast<Control*>(std::as_const(*this).Named(controlName));
}

}  // namespace sof2
