// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <vector>

namespace sof2 {

// How long one step of a slide waits before its repaint.
inline constexpr std::chrono::microseconds kSlideStepPause{3000};

// The left edges, in logical pixels, of the 100 steps of 200 twips that
// slide a window out to the left from start. Kept in twips, so that 13 1/3
// pixels a step add up without drift.
std::vector<int> SlideSteps(int startLeft);

}  // namespace sof2
