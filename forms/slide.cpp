// SPDX-License-Identifier: MIT
#include "forms/slide.h"

#include <cmath>

#include "forms/layout.h"

namespace sof2 {

// Rounds each left edge from the unrounded twips, not from the edge before: a start at 100 is 1500
// twips and gives 87, 73, 60.
std::vector<int> SlideSteps(int startLeft) {
    constexpr int kSteps = 100;
    constexpr int kStepTwips = 200;
    std::vector<int> lefts;
    lefts.reserve(kSteps);
    const int startTwips = startLeft * kTwipsPerPixel;
    for (int step = 1; step <= kSteps; ++step)
        lefts.push_back(static_cast<int>(std::lround((startTwips - step * kStepTwips) / double{kTwipsPerPixel})));
    return lefts;
}

}  // namespace sof2
