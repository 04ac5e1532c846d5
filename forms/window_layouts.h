// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

#include "forms/layout.h"

namespace sof2 {

// The six windows, each a table of its controls from front to back.
FormLayout LoadUpLayout();
FormLayout MainLayout();
FormLayout ViewBindsLayout();
FormLayout BindValuesLayout();
// The preview under main: the name box's text as the game draws it in a
// free-for-all and in a team game, and what the server will do to it.
FormLayout PreviewLayout();
// Asks which of several installations of the game to use.
FormLayout ChooserLayout();
// What the favourites' strip shows while no name is picked: an empty name
// would be drawn as the game names a player without one.
inline constexpr char kNoFavouritePicked[] = "pick a name";
FormLayout FavouritesLayout();
FormLayout LayoutOf(WindowId id);

// Three spaces and a row of colons: the strip a window is dragged by.
std::string TitleStrip(int colons);
// A label that shows such a strip, whose colons its label cuts off.
bool IsTitleStrip(const Control& control);

// Main's strip: its colons, or in their place how many changes wait for the
// game to quit.
std::string MainTitleStrip(std::size_t waiting);

}  // namespace sof2
