// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "forms/layout.h"

namespace sof2 {

// What a control is to a screen reader.
enum class Role { Window, Button, TextBox, List, StaticText };

// What a window is, in a few words: "key names". Main's is the program's name.
std::string WindowWhat(WindowId window);
// Its title for task bars, Alt+Tab and screen readers: "key names — sof2name".
std::string WindowTitle(WindowId window);

// The controls a screen reader finds in a window, in reading order: those
// that act, and the texts a player reads. A caption's white twin, the title
// strips' colons and the areas that only drag are left out.
std::vector<const Control*> AccessibleControls(const FormLayout& layout);

Role RoleOf(const Control& control);

// A control's name as a screen reader says it, from the window's table as
// it is now: a label-button its caption, a frame button what it does
// ("minimise"), a swatch or a symbol what it is and its code, a box the
// caption above it, a text what it says, and a strip of the preview the
// name as the game shows it, a symbol in brackets.
std::string AccessibleName(const FormLayout& layout, const Control& control);

}  // namespace sof2
