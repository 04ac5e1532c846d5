// SPDX-License-Identifier: MIT
#include "forms/reading_order.h"

#include <algorithm>
#include <tuple>

namespace sof2 {
namespace {

// Filters a layout's controls and sorts pointers to them by part, then top, left and palette
// entry. The parts come out in the order their enumerators are declared, so moving one reorders
// the result. The pointers lead into the layout's own controls and hold only while those stay in
// place.
enum class Part { Content, Colours, Symbols, Frame };

Part PartOf(const Control& control) {
    if (IsFrameButton(control)) return Part::Frame;
    if (control.palette == Palette::Colours) return Part::Colours;
    if (control.palette == Palette::Symbols) return Part::Symbols;
    return Part::Content;
}

// A palette's entries go by their table, which runs row by row, whatever
// a picture's few twips up or down.
std::tuple<Part, int, int, std::size_t> ReadingPlace(const Control& control) {
    const Part part = PartOf(control);
    // Top and left are zero here, so the entry alone decides within a palette.
    if (control.palette != Palette::None && part != Part::Frame) return {part, 0, 0, control.entry};
    return {part, control.rect.top, control.rect.left, 0};
}

}  // namespace

bool IsFrameButton(const Control& control) {
    return control.trigger == Trigger::Click &&
           (control.action == Action::Hide || control.action == Action::Minimise || control.action == Action::Exit);
}

std::vector<const Control*> InReadingOrder(const FormLayout& layout, const std::function<bool(const Control&)>& keep) {
    std::vector<const Control*> order;
    for (const Control& control : layout.controls)
        if (keep(control)) order.push_back(&control);
    // Stable, so controls with equal places keep the layout's order.
    std::ranges::stable_sort(order, {}, [](const Control* control) { return ReadingPlace(*control); });
    return order;
}

}  // namespace sof2
