// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "forms/layout.h"

namespace sof2 {

// A pixel (0xRRGGBB) as the game draws its font in a colour: each channel
// multiplied by the colour's.
constexpr std::uint32_t Tinted(std::uint32_t rgb, std::uint32_t tint) {
    std::uint32_t out = 0;
    for (const int shift : {0, 8, 16}) out |= (((rgb >> shift) & 0xFFu) * ((tint >> shift) & 0xFFu) / 0xFFu) << shift;
    return out;
}

// The window's own face, or a clear sans-serif like the game's.
enum class Face { Window, Game };

// What a shell draws with, in logical pixels; it resolves the system colours.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void Fill(const PixelRect& area, Colour colour) = 0;
    // A one-pixel border along the area's edges, inside it.
    virtual void Frame(const PixelRect& area, Colour colour) = 0;
    // One pixel wide, both ends drawn.
    virtual void Line(int x1, int y1, int x2, int y2, Colour colour) = 0;
    // UTF-8 text from the area's top, a line for each line break, each
    // left-aligned or centred. Lines are never wrapped. A line that a
    // toolkit's font makes a pixel wider than the area shows whole; one wider
    // still, as in a wider face than the layout's where the system lacks it,
    // is drawn smaller, to the area's width, never cut.
    virtual void Text(const PixelRect& area, const std::string& text, Colour colour, bool centred) = 0;
    // The named picture at its own size from the area's top-left, cut off at
    // the area's edges.
    virtual void Picture(const PixelRect& area, const std::string& name) = 0;
    // The same, each pixel Tinted by tint (0xRRGGBB; white leaves it be).
    virtual void TintedPicture(const PixelRect& area, const std::string& name, std::uint32_t tint) = 0;

    // One line of UTF-8 text, not wrapped, its top at y, cut off at clip.
    virtual void TextLine(const PixelRect& clip, int x, int y, const std::string& text, Colour colour, Face face) = 0;
    // In logical pixels, the same at every scale, so that text breaks at the
    // words where it breaks at 100%.
    virtual int TextWidth(const std::string& text, Face face) = 0;
    virtual int TextHeight(Face face) = 0;
};

// Paints the window from its back row to its front row. Text and list boxes
// are the toolkit's own controls and are left to it. A drawn control that
// has the keyboard focus is marked over everything.
void PaintForm(const FormLayout& layout, Surface& surface, const Control* focus = nullptr);

// The keyboard focus mark, in the dark and white of the windows' bevels: a
// dark frame a pixel outside the control and a white one round it, so that
// it shows on the grey panels and round a swatch of any colour alike.
void PaintFocusMark(const Control& control, Surface& surface);

}  // namespace sof2
