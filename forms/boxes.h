// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/control_names.h"
#include "forms/layout.h"

namespace sof2 {

// The window's text and list boxes, which the toolkit hosts in front of the
// painted controls, from the back row to the front one: each made on top of
// those before, the front-most ends up on top.
std::vector<const Control*> BoxesBackToFront(const FormLayout& layout);

// The box a toolkit found at a place, none when its window has no such box:
// that is a fault of the program, which throws rather than act on nothing.
template <typename Box>
Box* FoundBox(Box* box, BoxPlace place) {
    if (!box) throw std::logic_error("no box " + std::string(place.name) + " in that window");
    return box;
}

// The characters in a box's text of UTF-16 units, which is how toolkits count
// a caret: a character outside the Basic Multilingual Plane takes two units.
template <typename Unit>
std::size_t CharactersIn(std::span<const Unit> utf16) {
    static_assert(sizeof(Unit) == 2, "UTF-16 units");
    const auto trailing = [](Unit unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    return utf16.size() - static_cast<std::size_t>(std::ranges::count_if(utf16, trailing));
}

}  // namespace sof2
