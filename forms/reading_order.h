// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

#include "forms/layout.h"

namespace sof2 {

// A window's controls in the order a player reads them: what the window
// holds from the top down and each line from the left, then the colour
// palette and the symbol palette entry by entry, row by row, and last the
// frame's own buttons ("-", "X", "close"), as a title bar's come last. Only
// the controls that keep holds are listed.
std::vector<const Control*> InReadingOrder(const FormLayout& layout, const std::function<bool(const Control&)>& keep);

// Hides, minimises or ends: a button of the window's frame.
bool IsFrameButton(const Control& control);

}  // namespace sof2
