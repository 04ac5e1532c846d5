// SPDX-License-Identifier: MIT
#include "win32/gdi_surface.h"

#include <algorithm>

#include "text/wide_text.h"
#include "win32/pictures.h"

namespace sof2 {
namespace {

// Paints on a GDI device context in logical pixels: scale_ turns each area into device pixels, and
// text measured in device pixels is turned back. Frames and lines are both built from Fill, so
// they share its rounding and colour lookup. The context is shared state: the constructor saves it
// and selects windowFont_, which Text relies on, so a method that selects another font puts the
// old one back before it returns.
struct LineInk {
    GdiSurface* surface;
    Colour colour;
};

// System colours are looked up at each call, so a changed colour scheme shows at the next
// painting. A fixed colour is 0xRRGGBB while COLORREF keeps red in the low byte: 0x112233 becomes
// 0x332211.
COLORREF Resolve(Colour colour) {
    switch (colour.role) {
    case Colour::Role::WindowText: return GetSysColor(COLOR_WINDOWTEXT);
    case Colour::Role::ButtonFace: return GetSysColor(COLOR_BTNFACE);
    case Colour::Role::Fixed: break;
    }
    return RGB(colour.rgb >> 16 & 0xFF, colour.rgb >> 8 & 0xFF, colour.rgb & 0xFF);
}

}  // namespace

GdiSurface::GdiSurface(HDC dc, Scale scale, HFONT windowFont, HFONT gameFont)
    : dc_(dc), scale_(scale), windowFont_(windowFont), gameFont_(gameFont), saved_(SaveDC(dc)) {
    SetBkMode(dc_, TRANSPARENT);
    SelectObject(dc_, windowFont_);
}

// Puts back the fonts and modes that the context had before the constructor, so the context must
// outlive the surface.
GdiSurface::~GdiSurface() { RestoreDC(dc_, saved_); }

void GdiSurface::Fill(const PixelRect& area, Colour colour) {
    const RECT device = scale_.Device(area);
    // The stock brush takes its colour from the context, so there is no brush to create or delete
    // for each fill.
    SetDCBrushColor(dc_, Resolve(colour));
    FillRect(dc_, &device, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A logical pixel wide at any scale.
void GdiSurface::Frame(const PixelRect& area, Colour colour) {
    // The last column inside the area: left 10 and width 5 give 14.
    const int right = area.left + area.width - 1;
    const int bottom = area.top + area.height - 1;
    Fill({area.left, area.top, area.width, 1}, colour);
    Fill({area.left, bottom, area.width, 1}, colour);
    Fill({area.left, area.top, 1, area.height}, colour);
    Fill({right, area.top, 1, area.height}, colour);
}

// Logical pixel by logical pixel, so that a line is as thick as a frame.
void GdiSurface::Line(int x1, int y1, int x2, int y2, Colour colour) {
    // LineDDA calls LinePoint for the points before it returns, so ink can live on the stack.
    LineInk ink{this, colour};
    LineDDA(x1, y1, x2, y2, LinePoint, reinterpret_cast<LPARAM>(&ink));
    Fill({x2, y2, 1, 1}, colour);  // which LineDDA leaves out
}

void CALLBACK GdiSurface::LinePoint(int x, int y, LPARAM line) {
    const auto* ink = reinterpret_cast<const LineInk*>(line);
    ink->surface->Fill({x, y, 1, 1}, ink->colour);
}

void GdiSurface::Text(const PixelRect& area, const std::string& text, Colour colour, bool centred) {
    RECT device = scale_.Device(area);
    const std::wstring wide = Utf8ToWide(text);
    SetTextColor(dc_, Resolve(colour));
    DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &device,
              DT_TOP | DT_WORDBREAK | DT_NOPREFIX | (centred ? DT_CENTER : DT_LEFT));
}

void GdiSurface::Picture(const PixelRect& area, const std::string& name) {
    const sof2::Picture* picture = PictureNamed(name);
    if (!picture) return;
    // A picture larger than the area is cut at the right and bottom, not shrunk; a smaller one
    // keeps its size.
    const int width = std::min(picture->width, area.width);
    const int height = std::min(picture->height, area.height);
    const RECT device = scale_.Device({area.left, area.top, width, height});
    HDC source = CreateCompatibleDC(dc_);
    const HGDIOBJ previous = SelectObject(source, picture->bitmap);
    // Whole factors repeat each pixel; others are smoothed, as a whole
    // pixel cannot be had there.
    SetStretchBltMode(dc_, scale_.Whole() ? COLORONCOLOR : HALFTONE);
    // HALFTONE needs the brush origin set after the mode is chosen, or the brush may be
    // misaligned.
    SetBrushOrgEx(dc_, 0, 0, nullptr);
    StretchBlt(dc_, device.left, device.top, device.right - device.left, device.bottom - device.top, source, 0, 0,
               width, height, SRCCOPY);
    // The bitmap is shared by later calls and can be in only one context at a time, so it is taken
    // out before this one goes.
    SelectObject(source, previous);
    DeleteDC(source);
}

void GdiSurface::TextLine(const PixelRect& clip, int x, int y, const std::string& text, Colour colour, Face face) {
    // Undoes the clip, font and text colour together at the end.
    const int saved = SaveDC(dc_);
    const RECT device = scale_.Device(clip);
    IntersectClipRect(dc_, device.left, device.top, device.right, device.bottom);
    SelectObject(dc_, FontOf(face));
    SetTextColor(dc_, Resolve(colour));
    const std::wstring wide = Utf8ToWide(text);
    const RECT at = scale_.Device({x, y, 0, 0});
    TextOutW(dc_, at.left, at.top, wide.c_str(), static_cast<int>(wide.size()));
    RestoreDC(dc_, saved);
}

int GdiSurface::TextWidth(const std::string& text, Face face) {
    const HGDIOBJ previous = SelectObject(dc_, FontOf(face));
    const std::wstring wide = Utf8ToWide(text);
    SIZE size{};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc_, previous);
    // Back to logical pixels, rounded to the nearest: at one and a half times kBaseDpi, 30 device
    // pixels give 20.
    return MulDiv(size.cx, kBaseDpi, scale_.dpi());
}

int GdiSurface::TextHeight(Face face) {
    const HGDIOBJ previous = SelectObject(dc_, FontOf(face));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    SelectObject(dc_, previous);
    return MulDiv(metrics.tmHeight, kBaseDpi, scale_.dpi());
}

}  // namespace sof2
