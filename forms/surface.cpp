// SPDX-License-Identifier: MIT
#include "forms/surface.h"

namespace sof2 {
namespace {

void Paint(const Control& control, Surface& surface) {
    const PixelRect area = ToPixels(control.rect);
    switch (control.kind) {
    case Kind::Label:
        if (!control.text.empty()) surface.Text(area, control.text, control.ink, control.centred);
        return;
    case Kind::Shape:
        surface.Fill(area, control.fill);
        if (control.bordered) surface.Frame(area, control.ink);
        return;
    case Kind::Line:
        // Like the original line control, the end point itself stays undrawn.
        surface.Line(area.left, area.top, area.left + area.width - 1, area.top + area.height, control.ink);
        return;
    case Kind::Picture: surface.Picture(area, control.picture); return;
    case Kind::TextBox:
    case Kind::ListBox: return;
    }
}

}  // namespace

void PaintForm(const FormLayout& layout, Surface& surface) {
    surface.Fill({0, 0, layout.width / kTwipsPerPixel, layout.height / kTwipsPerPixel}, layout.background);
    for (auto it = layout.controls.rbegin(); it != layout.controls.rend(); ++it) Paint(*it, surface);
}

}  // namespace sof2
