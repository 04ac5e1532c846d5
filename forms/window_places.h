// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forms/layout.h"

namespace sof2 {

// A window's top-left corner on the screen, in the pixels the toolkit counts.
struct ScreenPoint {
    int x = 0;
    int y = 0;

    bool operator==(const ScreenPoint&) const = default;
};

// Between windows that open beside each other.
inline constexpr int kWindowGap = 8;

// The windows' places by their names, kept between starts as one text:
// "bindvalues 432 90;main 120 90". A part that does not read is left out.
using WindowPlaces = std::map<std::string, ScreenPoint, std::less<>>;
std::string PlacesText(const WindowPlaces& places);
WindowPlaces PlacesFrom(std::string_view text);

// Where main first opens: a group of its width and height, main with the
// windows beside it and the preview under it, in the middle of the screen,
// its top-left corner on the screen.
ScreenPoint FirstPlace(const PixelRect& screen, int groupWidth, int groupHeight);

// Where a window opens beside another: to its right, below pixels under its
// top; to its left where the screen has no room on the right; moved onto the
// screen where it would reach past an edge.
ScreenPoint Beside(const PixelRect& other, int width, int height, int below, const PixelRect& screen);

// The screen that holds the window's top-left corner; the first (the main
// one) when none does.
PixelRect ScreenHolding(const PixelRect& window, const std::vector<PixelRect>& screens);

// Whether a window there can be seen and dragged back: the top of it, where
// its title strip is, lies on one of the screens.
bool OnAScreen(const PixelRect& window, const std::vector<PixelRect>& screens);

}  // namespace sof2
