// SPDX-License-Identifier: MIT
#include "forms/focus.h"

#include <algorithm>

#include "forms/palettes.h"
#include "forms/reading_order.h"

namespace sof2 {
namespace {

// Works out where the keyboard focus goes next from a window's layout alone; the caller keeps the
// focused control and the palette stops. NextFocus serves Tab: it takes the reading order, thins
// each palette to its stop and steps round. GridStep serves the arrow keys, Home and End by
// arithmetic on entry numbers, which EntryIn then turns back into a control. The pointers returned
// lead into the layout passed in.
std::size_t Columns(Palette palette) { return palette == Palette::Colours ? kColourColumns : kSymbolColumns; }

std::size_t Entries(Palette palette) {
    return palette == Palette::Colours ? ColourPalette().size() : SymbolPalette().size();
}

const Control* EntryIn(const FormLayout& layout, Palette palette, std::size_t entry) {
    const auto found = std::ranges::find_if(layout.controls,
                                            [&](const Control& c) { return c.palette == palette && c.entry == entry; });
    return found == layout.controls.end() ? nullptr : &*found;
}

}  // namespace

bool IsBox(const Control& control) { return control.kind == Kind::TextBox || control.kind == Kind::ListBox; }

bool TakesFocus(const Control& control) { return IsBox(control) || control.trigger == Trigger::Click; }

std::vector<const Control*> FocusOrder(const FormLayout& layout) { return InReadingOrder(layout, TakesFocus); }

const Control* NextFocus(const FormLayout& layout, const Control* from, bool forward, const PaletteStops& stops) {
    std::vector<const Control*> order = FocusOrder(layout);
    // A stop that matches no entry in the window takes its whole palette out of the Tab order.
    std::erase_if(order,
                  [&](const Control* c) { return c->palette != Palette::None && c->entry != stops.of(c->palette); });
    if (order.empty()) return nullptr;
    // From anywhere in a palette, as from its stop.
    if (from && from->palette != Palette::None) from = EntryIn(layout, from->palette, stops.of(from->palette));
    const auto at = std::ranges::find(order, from);
    // A null from lands here, and so does a control that takes no focus.
    if (at == order.end()) return forward ? order.front() : order.back();
    const auto index = static_cast<std::size_t>(at - order.begin());
    // Going back adds size - 1, as the unsigned index cannot go below zero: in an order of 5, from
    // 0, (0 + 4) % 5 gives 4, the last.
    return order[(index + (forward ? 1 : order.size() - 1)) % order.size()];
}

const Control* GridStep(const FormLayout& layout, const Control& from, Key key) {
    if (from.palette == Palette::None) return nullptr;
    const std::size_t columns = Columns(from.palette);
    const std::size_t row = from.entry / columns;
    const std::size_t column = from.entry % columns;
    // The tables fill their rows: 27 colours in 3 columns make 9 rows, 24 symbols in 6 make 4.
    const std::size_t rows = Entries(from.palette) / columns;
    std::size_t to = from.entry;
    switch (key) {
    case Key::Left: to = column > 0 ? from.entry - 1 : from.entry; break;
    case Key::Right: to = column + 1 < columns ? from.entry + 1 : from.entry; break;
    case Key::Up: to = row > 0 ? from.entry - columns : from.entry; break;
    case Key::Down: to = row + 1 < rows ? from.entry + columns : from.entry; break;
    case Key::Home: to = 0; break;
    case Key::End: to = Entries(from.palette) - 1; break;
    default: return nullptr;
    }
    return EntryIn(layout, from.palette, to);
}

TwipsRect FocusArea(const Control& control) {
    if (control.palette != Palette::Colours) return control.rect;
    // The entry indexes the table unchecked, so a colour control must carry one below 27.
    const ColourEntry& swatch = ColourPalette()[control.entry];
    return {swatch.shapeLeft, swatch.shapeTop, kSwatchWidth, kSwatchHeight};
}

}  // namespace sof2
