// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "forms/layout.h"
#include "forms/shell.h"

namespace sof2 {

// Main's title strip, which holds the menu; null in the other windows.
const Control* MenuStrip(const FormLayout& layout);

// What the player picked in main's menu: a window to show again, the
// history of changes (to open where the menu opened), the favourite names,
// or the key that takes the name set last.
struct MenuPick {
    enum class Deed { Show, History, Favourites, TakeKey };
    Deed deed = Deed::Show;
    std::optional<WindowId> shown;   // Show
    std::optional<PixelRect> under;  // the strip's area; none at the mouse pointer
};

// Main's menu, from a right click on its title strip (at the mouse) or from
// the menu key (under the strip): the windows that their own "X" hid, the
// history of changes, the favourite names and the key that takes the name
// set last. None when the window has no strip or nothing was picked.
std::optional<MenuPick> ChooseFromMainMenu(Shell& shell, WindowId window, const FormLayout& layout, bool atPointer);

}  // namespace sof2
