// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>

#include "forms/focus.h"
#include "forms/layout.h"
#include "forms/shell.h"
#include "forms/window_tables.h"

namespace sof2 {

// What a key asks for beyond a move of the focus, which the focus makes
// itself.
struct KeyAnswer {
    enum class Deed { None, Run, OpenMenu, ShowHistory, ShowFavourites, EndProgram };
    Deed deed = Deed::None;
    const Control* control = nullptr;  // Run: the control that acts, as on a click
    std::optional<PixelRect> under{};  // ShowHistory: main's strip, which the list opens under
};

// Where each window's keyboard focus is, and where its keys move it.
class KeyboardFocus {
public:
    KeyboardFocus(Shell& shell, const WindowTables& tables) : shell_(shell), tables_(tables) {}

    // The control of the window that has the keyboard focus; null before any.
    const Control* Focused(WindowId window) const { return focus_[Index(window)]; }
    // The player put the keyboard focus in a box, with the mouse or the keys.
    void BoxFocused(WindowId window, const Control& box) { focus_[Index(window)] = &box; }
    void MoveFocus(WindowId window, const Control& control);
    // A window that opens takes the keyboard, where the player typed last or
    // on its first control.
    void FocusFirst(WindowId window);
    // The caret goes back to the name box, so that typing goes on there.
    void FocusNameBox();

    // A key that the window's box did not take, or Tab, which moves on from
    // a box too: the focus moves, a drawn control acts, Esc closes a window
    // other than main as its own close does. The splash answers only once
    // the game is not found.
    KeyAnswer KeyPressed(WindowId window, Key key, bool notFound);

private:
    static std::size_t Index(WindowId window) { return static_cast<std::size_t>(window); }
    KeyAnswer SplashKeyPressed(Key key);

    Shell& shell_;
    const WindowTables& tables_;
    std::array<const Control*, kWindowCount> focus_{};
    PaletteStops paletteStops_;
};

}  // namespace sof2
