// SPDX-License-Identifier: MIT
#include "forms/layout.h"

#include <algorithm>
#include <utility>

namespace sof2 {

PixelRect ToPixels(const TwipsRect& rect) {
    return {rect.left / kTwipsPerPixel, rect.top / kTwipsPerPixel, rect.width / kTwipsPerPixel,
            rect.height / kTwipsPerPixel};
}

const Control* FormLayout::Label(std::string_view labelName) const {
    const auto found = std::ranges::find_if(
        controls, [&](const Control& control) { return control.kind == Kind::Label && control.name == labelName; });
    return found == controls.end() ? nullptr : &*found;
}

Control* FormLayout::Label(std::string_view labelName) {
    return const_cast<Control*>(std::as_const(*this).Label(labelName));
}

}  // namespace sof2
