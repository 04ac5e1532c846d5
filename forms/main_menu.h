// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "forms/layout.h"
#include "forms/shell.h"

namespace sof2 {

// Main's title strip, which holds the menu; null in the other windows.
const Control* MenuStrip(const FormLayout& layout);

// What the player picked in main's menu: a window to show again, or else
// the history of changes, to open where the menu opened.
struct MenuPick {
    std::optional<WindowId> shown;
    std::optional<PixelRect> under;  // the strip's area; none at the mouse pointer
};

// Main's menu, from a right click on its title strip (at the mouse) or from
// the menu key (under the strip): the windows that their own "X" hid, then
// the history of changes. None when the window has no strip or nothing was
// picked.
std::optional<MenuPick> ChooseFromMainMenu(Shell& shell, WindowId window, const FormLayout& layout, bool atPointer);

}  // namespace sof2
