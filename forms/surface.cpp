// SPDX-License-Identifier: MIT
#include "forms/surface.h"

#include <algorithm>

#include "forms/focus.h"
#include "forms/palettes.h"
#include "forms/text_lines.h"
#include "forms/window_layouts.h"
#include "name/game_text_runs.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// The game draws names over a dark ground.
constexpr Colour kGameGround = Rgb(0x202020);
constexpr int kGameTextInset = 3;

// A symbol as its picture from the palette, in the middle of the strip, in
// the colour of the text around it as the game draws every character; a code
// without one as an empty box, as a font shows a glyph it lacks.
int PaintSymbol(const PixelRect& strip, int x, const GameTextRun& run, Surface& surface) {
    const int right = strip.left + strip.width;
    if (const SymbolEntry* entry = SymbolFor(static_cast<unsigned char>(run.bytes.front()))) {
        const int width = entry->width / kTwipsPerPixel;
        const int height = entry->height / kTwipsPerPixel;
        surface.TintedPicture({x, strip.top + (strip.height - height) / 2, std::min(width, right - x), height},
                              SymbolPictureName(entry->code), run.colour);
        return width;
    }
    const int height = surface.TextHeight(Face::Game);
    surface.Frame({x + 1, strip.top + (strip.height - height) / 2, std::min(7, right - x - 1), height},
                  Rgb(run.colour));
    return 9;
}

void PaintGameText(const Control& control, const PixelRect& strip, Surface& surface) {
    surface.Fill(strip, kGameGround);
    const int right = strip.left + strip.width - kGameTextInset;
    const int top = strip.top + (strip.height - surface.TextHeight(Face::Game)) / 2;
    const PixelRect clip{strip.left, strip.top, strip.width - kGameTextInset, strip.height};
    int x = strip.left + kGameTextInset;
    for (const auto& run : NamePreviewRuns(Utf8ToAnsi(control.text), control.mode)) {
        if (x >= right) return;
        if (run.symbol) {
            x += PaintSymbol(clip, x, run, surface);
            continue;
        }
        const std::string text = AnsiToUtf8(run.bytes);
        surface.TextLine(clip, x, top, text, Rgb(run.colour), Face::Game);
        x += surface.TextWidth(text, Face::Game);
    }
}

// Where a caption starts inside a framed panel and runs past the panel's
// right line, as the layout's own face stays short of it, its room ends a
// pixel before that line (a line of text may take a pixel more): a wider
// face is fitted there rather than drawn into it.
PixelRect CaptionRoom(const FormLayout& layout, const Control& caption) {
    PixelRect room = ToPixels(caption.rect);
    for (const Control& panel : layout.controls) {
        if (panel.kind != Kind::Shape || !panel.bordered) continue;
        const PixelRect frame = ToPixels(panel.rect);
        const int line = frame.left + frame.width - 1;
        const bool inside =
            room.left >= frame.left && room.left < line && room.top >= frame.top && room.top < frame.top + frame.height;
        if (inside && room.left + room.width >= line) room.width = line - 1 - room.left;
    }
    return room;
}

// A caption of several lines breaks at words by the layout's measure, which
// is the same at every scale, so that it keeps the lines it has at 100%.
void PaintCaption(const Control& control, const PixelRect& area, Surface& surface) {
    // A title strip's colons run on past its label, which cuts them.
    if (IsTitleStrip(control)) {
        const PixelRect clip{area.left - 1, area.top - 1, area.width + 2, area.height + 2};
        surface.TextLine(clip, area.left, area.top, control.text, control.ink, Face::Window);
        return;
    }
    if (!control.multiLine) {
        surface.Text(area, control.text, control.ink, control.centred);
        return;
    }
    const auto widthOf = [&](const std::string& line) { return surface.TextWidth(line, Face::Window); };
    surface.Text(area, BreakAtWords(control.text, area.width, widthOf), control.ink, control.centred);
}

void Paint(const FormLayout& layout, const Control& control, Surface& surface) {
    const PixelRect area = ToPixels(control.rect);
    switch (control.kind) {
    case Kind::Label:
        if (!control.text.empty()) PaintCaption(control, CaptionRoom(layout, control), surface);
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
    case Kind::GameText: PaintGameText(control, area, surface); return;
    case Kind::TextBox:
    case Kind::ListBox: return;
    }
}

}  // namespace

void PaintForm(const FormLayout& layout, Surface& surface, const Control* focus) {
    surface.Fill({0, 0, layout.width / kTwipsPerPixel, layout.height / kTwipsPerPixel}, layout.background);
    for (auto it = layout.controls.rbegin(); it != layout.controls.rend(); ++it) Paint(layout, *it, surface);
    if (focus) PaintFocusMark(*focus, surface);
}

void PaintFocusMark(const Control& control, Surface& surface) {
    const PixelRect area = ToPixels(FocusArea(control));
    surface.Frame({area.left - 2, area.top - 2, area.width + 4, area.height + 4}, kWhite);
    surface.Frame({area.left - 1, area.top - 1, area.width + 2, area.height + 2}, kBlack);
}

}  // namespace sof2
