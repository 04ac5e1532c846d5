// SPDX-License-Identifier: MIT
#include "forms/window_places.h"

#include <algorithm>
#include <sstream>

namespace sof2 {
namespace {

// The part of a window's top that must lie on a screen: enough of its title
// strip to take hold of.
constexpr int kHoldWidth = 40;
constexpr int kHoldHeight = 12;

// The right and bottom edges count as inside: a screen from 0 with width 1920 holds x = 1920. A
// point on the border of two neighbouring screens therefore lies on both.
bool Holds(const PixelRect& screen, int x, int y) {
    return x >= screen.left && y >= screen.top && x <= screen.left + screen.width && y <= screen.top + screen.height;
}

// The start edge wins: on a screen from 0 to 1920, a length of 300 at 1800 moves to 1620, but a
// length of 2000 starts at 0 and runs over the far end.
int Within(int start, int length, int screenStart, int screenLength) {
    return std::max(screenStart, std::min(start, screenStart + screenLength - length));
}

}  // namespace

// Names must hold no space or semicolon, or PlacesFrom could not read them back.
std::string PlacesText(const WindowPlaces& places) {
    std::string text;
    for (const auto& [name, place] : places) {
        if (!text.empty()) text += ';';
        text += name + ' ' + std::to_string(place.x) + ' ' + std::to_string(place.y);
    }
    return text;
}

WindowPlaces PlacesFrom(std::string_view text) {
    WindowPlaces places;
    std::istringstream parts{std::string(text)};
    for (std::string part; std::getline(parts, part, ';');) {
        std::istringstream fields(part);
        std::string name;
        ScreenPoint place;
        std::string rest;
        // The last test refuses a part with anything after the second number. When a name comes
        // twice, the later place wins.
        if (fields >> name >> place.x >> place.y && !(fields >> rest)) places[name] = place;
    }
    return places;
}

ScreenPoint FirstPlace(const PixelRect& screen, int groupWidth, int groupHeight) {
    return {screen.left + std::max(0, (screen.width - groupWidth) / 2),
            screen.top + std::max(0, (screen.height - groupHeight) / 2)};
}

ScreenPoint Beside(const PixelRect& other, int width, int height, int below, const PixelRect& screen) {
    int x = other.left + other.width + kWindowGap;
    // If the left side has no room either, Within pushes the window back onto the screen, where it
    // may overlap the other.
    if (x + width > screen.left + screen.width) x = other.left - kWindowGap - width;
    return {Within(x, width, screen.left, screen.width), Within(other.top + below, height, screen.top, screen.height)};
}

PixelRect ScreenHolding(const PixelRect& window, const std::vector<PixelRect>& screens) {
    const auto found =
        std::ranges::find_if(screens, [&](const PixelRect& screen) { return Holds(screen, window.left, window.top); });
    // The list must not be empty, since front() needs an element.
    return found != screens.end() ? *found : screens.front();
}

// Both corners of the hold area must be on a screen, though not necessarily the same one. A window
// smaller than that area is tested at its own size.
bool OnAScreen(const PixelRect& window, const std::vector<PixelRect>& screens) {
    return std::ranges::any_of(screens, [&](const PixelRect& screen) {
        return Holds(screen, window.left, window.top) && Holds(screen, window.left + std::min(kHoldWidth, window.width),
                                                               window.top + std::min(kHoldHeight, window.height));
    });
}

}  // namespace sof2
