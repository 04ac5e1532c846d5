// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

#include "forms/layout.h"
#include "forms/shell.h"
#include "forms/window_places.h"
#include "forms/window_tables.h"
#include "platform/registry.h"

namespace sof2 {

// Where the windows open and go: the places kept between starts, main's
// minimise with the windows that belong to it, and the slide out.
class WindowPlacing {
public:
    WindowPlacing(Shell& shell, const WindowTables& tables) : shell_(shell), tables_(tables) {}

    // Where the windows open is kept in the player's registry: read now,
    // written as the program ends (SavePlaces).
    void KeepPlacesIn(Registry& user);
    // Puts a window where it was last, or else where it first opens.
    void Place(WindowId window);
    // Read before the slides, which move the windows off the screen.
    void SavePlaces();
    // A window was moved, by the system or the user: the preview stays
    // docked under main.
    void WindowMoved(WindowId window);
    // Slides the window out to the left, step by step, then hides it.
    void SlideOut(WindowId window);
    void Minimise(WindowId window);
    // The window came back from minimised.
    void Restored(WindowId window);

private:
    static std::size_t Index(WindowId window) { return static_cast<std::size_t>(window); }
    ScreenPoint FirstPlaceOf(WindowId window, const PixelRect& screen) const;
    // Where the window is, unless it is not placed yet or off the screens.
    void NotePlace(WindowId window, const std::vector<PixelRect>& screens);

    Shell& shell_;
    const WindowTables& tables_;
    // The windows that went away with main as it was minimised.
    std::vector<WindowId> awayWithMain_;
    Registry* placesKeeper_ = nullptr;
    WindowPlaces keptPlaces_;
    WindowPlaces places_;
    std::array<bool, kWindowCount> placed_{};
};

}  // namespace sof2
