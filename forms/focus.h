// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "forms/layout.h"

namespace sof2 {

// The keys the windows answer beside a box's own editing keys. Menu is the
// menu key, or Shift+F10; History is F8, Favourites F7, which no box takes
// for itself.
enum class Key { Tab, BackTab, Enter, Space, Left, Right, Up, Down, Home, End, Escape, Menu, History, Favourites };

// The controls that act, which the keyboard focus visits, in reading order:
// the boxes and label-buttons, the swatches, the symbols, the frame's buttons.
std::vector<const Control*> FocusOrder(const FormLayout& layout);

// Whether the toolkit's own box takes the focus, rather than the window,
// which marks a drawn control.
bool IsBox(const Control& control);
// A box, or a control that acts on a click.
bool TakesFocus(const Control& control);

// The entry of each palette that its one Tab stop lands on: where the focus
// was last within it, or its first.
struct PaletteStops {
    std::size_t colour = 0;
    std::size_t symbol = 0;
    std::size_t& of(Palette palette) { return palette == Palette::Colours ? colour : symbol; }
    std::size_t of(Palette palette) const { return palette == Palette::Colours ? colour : symbol; }
};

// Where Tab (forward) or Shift+Tab moves the focus from a control, round
// from the last to the first; from none, to the first or the last. A palette
// is one stop, at its entry in stops; the arrows move within it. Null when
// nothing in the window takes the focus.
const Control* NextFocus(const FormLayout& layout, const Control* from, bool forward, const PaletteStops& stops = {});

// Where an arrow key, Home or End moves the focus within a palette's grid:
// the next entry that way, the same one at the grid's edge, the first or the
// last; null from a control that is no palette entry, or for another key.
const Control* GridStep(const FormLayout& layout, const Control& from, Key key);

// What the focus mark goes round: the control's area; for a colour's click
// area, which may lie a pixel or two off it, the swatch a player sees.
TwipsRect FocusArea(const Control& control);

}  // namespace sof2
