// SPDX-License-Identifier: MIT
#include "forms/window_placing.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "forms/slide.h"
#include "launchers/game_places.h"

namespace sof2 {
namespace {

// The windows whose places the program keeps; the preview docks under main.
constexpr std::array kPlacedWindows = {WindowId::Main, WindowId::BindValues, WindowId::ViewBinds};
constexpr char kPlacesValue[] = "WindowPlaces";

}  // namespace

void WindowPlacing::KeepPlacesIn(Registry& user) {
    placesKeeper_ = &user;
    keptPlaces_ = PlacesFrom(user.ReadRegString(kOwnKey, kPlacesValue));
}

void WindowPlacing::Place(WindowId window) {
    if (std::exchange(placed_[Index(window)], true)) return;
    const std::vector<PixelRect> screens = shell_.Screens();
    if (screens.empty()) return;
    const PixelRect area = shell_.Area(window);
    const auto kept = keptPlaces_.find(tables_.layout(window).name);
    if (kept != keptPlaces_.end() && OnAScreen({kept->second.x, kept->second.y, area.width, area.height}, screens))
        return shell_.MoveTo(window, kept->second);
    shell_.MoveTo(window, FirstPlaceOf(window, ScreenHolding(shell_.Area(WindowId::Main), screens)));
}

// Main in the middle of the screen, with room on its right for the key-name
// reference and, under it, the viewer, and under main for the preview.
ScreenPoint WindowPlacing::FirstPlaceOf(WindowId window, const PixelRect& screen) const {
    const PixelRect main = shell_.Area(WindowId::Main);
    const PixelRect reference = shell_.Area(WindowId::BindValues);
    const PixelRect area = shell_.Area(window);
    switch (window) {
    case WindowId::Main: {
        const int beside = std::max(reference.width, shell_.Area(WindowId::ViewBinds).width);
        return FirstPlace(screen, main.width + kWindowGap + beside,
                          main.height + shell_.Area(WindowId::Preview).height);
    }
    case WindowId::LoadUp: return FirstPlace(screen, area.width, area.height);
    case WindowId::BindValues: return Beside(main, area.width, area.height, 0, screen);
    default: return Beside(main, area.width, area.height, reference.height + kWindowGap, screen);
    }
}

void WindowPlacing::SavePlaces() {
    if (!placesKeeper_) return;
    const std::vector<PixelRect> screens = shell_.Screens();
    for (const WindowId window : kPlacedWindows) NotePlace(window, screens);
    WindowPlaces all = keptPlaces_;
    for (const auto& [name, place] : places_) all[name] = place;
    if (all != keptPlaces_) placesKeeper_->WriteRegString(kOwnKey, kPlacesValue, PlacesText(all));
}

// A window the player moved off every screen, or one minimised, keeps the
// place it had before.
void WindowPlacing::WindowMoved(WindowId window) {
    if (window == WindowId::Main) shell_.Dock(WindowId::Preview, WindowId::Main);
    NotePlace(window, shell_.Screens());
}

void WindowPlacing::NotePlace(WindowId window, const std::vector<PixelRect>& screens) {
    if (!placed_[Index(window)]) return;
    const PixelRect area = shell_.Area(window);
    if (OnAScreen(area, screens)) places_[tables_.layout(window).name] = {area.left, area.top};
}

void WindowPlacing::SlideOut(WindowId window) {
    for (const int left : SlideSteps(shell_.Left(window))) {
        shell_.MoveLeftEdge(window, left);
        std::this_thread::sleep_for(kSlideStepPause);
        shell_.RepaintNow(window);
    }
    shell_.Hide(window);
}

// The windows that belong to main go away with it, and come back with it,
// the preview docked under it again.
void WindowPlacing::Minimise(WindowId window) {
    if (window == WindowId::Main)
        for (const WindowId other : {WindowId::BindValues, WindowId::ViewBinds, WindowId::Preview})
            if (shell_.IsShown(other)) {
                awayWithMain_.push_back(other);
                shell_.Hide(other);
            }
    shell_.Minimise(window);
}

void WindowPlacing::Restored(WindowId window) {
    if (window != WindowId::Main) return;
    for (const WindowId other : std::exchange(awayWithMain_, {})) {
        if (other == WindowId::Preview) shell_.Dock(WindowId::Preview, WindowId::Main);
        shell_.Show(other);
    }
}

}  // namespace sof2
