// SPDX-License-Identifier: MIT
#include "win32/win32_surface.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "text/wide_text.h"
#include "win32/pictures.h"

namespace sof2 {
namespace {

// Draws in logical pixels, scaling each rectangle to device pixels just before the GDI call.
// Frames and lines are built from Fill, both text routes end in DrawLine, and both picture routes
// end in Draw. The constructor saves the context's state and the destructor restores it, so the
// surface must go before the context and the fonts do. LineInk carries the surface and colour
// through the one parameter LineDDA passes to its callback.
struct LineInk {
    Win32Surface* surface;
    Colour colour;
};

// The fixed colour holds red in its high byte, while a COLORREF holds it in the low one: 0xFF8000
// is taken apart as 255, 128, 0 and becomes 0x0080FF.
COLORREF Resolve(Colour colour) {
    switch (colour.role) {
    case Colour::Role::WindowText: return GetSysColor(COLOR_WINDOWTEXT);
    case Colour::Role::ButtonFace: return GetSysColor(COLOR_BTNFACE);
    case Colour::Role::Fixed: break;
    }
    return RGB(colour.rgb >> 16 & 0xFF, colour.rgb >> 8 & 0xFF, colour.rgb & 0xFF);
}

}  // namespace

Win32Surface::Win32Surface(HDC dc, Scale scale, const WindowFont& windowFont, const WindowFont& gameFont)
    : dc_(dc), scale_(scale), windowFont_(windowFont), gameFont_(gameFont), saved_(SaveDC(dc)) {
    SetBkMode(dc_, TRANSPARENT);
    // Stays selected for the surface's life: Text takes its line height from whatever font the
    // context holds.
    SelectObject(dc_, windowFont_.get());
}

// Going back to the saved level also deselects the window font, which GDI needs before that font
// can be deleted.
Win32Surface::~Win32Surface() { RestoreDC(dc_, saved_); }

void Win32Surface::Fill(const PixelRect& area, Colour colour) {
    const RECT device = scale_.Device(area);
    // The stock DC brush takes its colour from the context, so there is no brush to create or
    // delete for each fill.
    SetDCBrushColor(dc_, Resolve(colour));
    FillRect(dc_, &device, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A logical pixel wide at any scale.
void Win32Surface::Frame(const PixelRect& area, Colour colour) {
    // The last column and row inside the area: left 10 and width 5 cover 10 to 14, so the right
    // edge is drawn at 14.
    const int right = area.left + area.width - 1;
    const int bottom = area.top + area.height - 1;
    Fill({area.left, area.top, area.width, 1}, colour);
    Fill({area.left, bottom, area.width, 1}, colour);
    Fill({area.left, area.top, 1, area.height}, colour);
    Fill({right, area.top, 1, area.height}, colour);
}

// Logical pixel by logical pixel, so that a line is as thick as a frame.
void Win32Surface::Line(int x1, int y1, int x2, int y2, Colour colour) {
    LineInk ink{this, colour};
    // LineDDA calls back before it returns, so a pointer to the local ink is good for long enough.
    LineDDA(x1, y1, x2, y2, LinePoint, reinterpret_cast<LPARAM>(&ink));
    Fill({x2, y2, 1, 1}, colour);  // which LineDDA leaves out
}

void CALLBACK Win32Surface::LinePoint(int x, int y, LPARAM line) {
    const auto* ink = reinterpret_cast<const LineInk*>(line);
    ink->surface->Fill({x, y, 1, 1}, ink->colour);
}

void Win32Surface::DrawLine(int x, int y, const std::wstring& line, const WindowFont& font,
                            const std::vector<int>& ends) {
    std::vector<int> advances(ends.size());
    // Ends count from the line's start, but ExtTextOutW wants each character's own step: ends 7,
    // 12, 20 become advances 7, 5, 8.
    for (std::size_t i = 0; i < ends.size(); ++i) advances[i] = ends[i] - (i == 0 ? 0 : ends[i - 1]);
    const HGDIOBJ previous = SelectObject(dc_, font.get());
    ExtTextOutW(dc_, x, y, 0, nullptr, line.c_str(), static_cast<UINT>(line.size()), advances.data());
    SelectObject(dc_, previous);
}

void Win32Surface::Text(const PixelRect& area, const std::string& text, Colour colour, bool centred) {
    const int saved = SaveDC(dc_);
    const RECT device = scale_.Device(area);
    // The pixel of room that Surface::Text gives a line.
    const RECT room = scale_.Device({area.left - 1, area.top - 1, area.width + 2, area.height + 2});
    IntersectClipRect(dc_, room.left, room.top, room.right, room.bottom);
    SetTextColor(dc_, Resolve(colour));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    const std::wstring wide = Utf8ToWide(text);
    int top = device.top;
    // The test is <= so that empty text still makes one pass and a closing newline gives a last
    // empty line. For "a\nb" start goes 0, 2, 4, and 4 is past the size of 3.
    for (std::size_t start = 0; start <= wide.size(); top += metrics.tmHeight) {
        const std::size_t end = std::min(wide.find(L'\n', start), wide.size());
        const std::wstring line = wide.substr(start, end - start);
        std::vector<int> ends = windowFont_.Ends(dc_, line);
        int width = ends.empty() ? 0 : ends.back();
        const WindowFont* font = &windowFont_;
        // Wider than its pixel to spare: the face is not the layout's.
        std::unique_ptr<WindowFont> fitted;
        if (width > device.right - device.left + scale_.Pixels(1)) {
            fitted = windowFont_.Shrunk(static_cast<double>(device.right - device.left) / width);
            font = fitted.get();
            ends = fitted->Ends(dc_, line);
            width = ends.back();
        }
        DrawLine(centred ? (device.left + device.right - width) / 2 : device.left, top, line, *font, ends);
        start = end + 1;
    }
    RestoreDC(dc_, saved);
}

void Win32Surface::Picture(const PixelRect& area, const std::string& name) { Draw(area, PictureNamed(name)); }

void Win32Surface::TintedPicture(const PixelRect& area, const std::string& name, std::uint32_t tint) {
    // White leaves a picture as it is, so the plain one serves.
    Draw(area, tint == 0xFFFFFFu ? PictureNamed(name) : TintedPictureNamed(name, tint));
}

void Win32Surface::Draw(const PixelRect& area, const sof2::Picture* picture) {
    if (!picture) return;
    // A picture is cropped to the area, never stretched to fill it: 64 by 64 in an area of 48 by
    // 80 shows its left 48 columns at full height. Only the scale enlarges it.
    const int width = std::min(picture->width, area.width);
    const int height = std::min(picture->height, area.height);
    const RECT device = scale_.Device({area.left, area.top, width, height});
    HDC source = CreateCompatibleDC(dc_);
    const HGDIOBJ previous = SelectObject(source, picture->bitmap);
    // Whole factors repeat each pixel; others are smoothed, as a whole
    // pixel cannot be had there.
    SetStretchBltMode(dc_, scale_.Whole() ? COLORONCOLOR : HALFTONE);
    // GDI asks for the brush origin to be set after HALFTONE is chosen, or the brush may be
    // misaligned.
    SetBrushOrgEx(dc_, 0, 0, nullptr);
    StretchBlt(dc_, device.left, device.top, device.right - device.left, device.bottom - device.top, source, 0, 0,
               width, height, SRCCOPY);
    // The bitmap must be out of the memory context before that is deleted; it belongs to the
    // picture and is not deleted here.
    SelectObject(source, previous);
    DeleteDC(source);
}

void Win32Surface::TextLine(const PixelRect& clip, int x, int y, const std::string& text, Colour colour, Face face) {
    const int saved = SaveDC(dc_);
    const RECT device = scale_.Device(clip);
    IntersectClipRect(dc_, device.left, device.top, device.right, device.bottom);
    SetTextColor(dc_, Resolve(colour));
    // An empty rectangle, used only to scale the point.
    const RECT at = scale_.Device({x, y, 0, 0});
    const std::wstring line = Utf8ToWide(text);
    DrawLine(at.left, at.top, line, FontOf(face), FontOf(face).Ends(dc_, line));
    RestoreDC(dc_, saved);
}

int Win32Surface::TextWidth(const std::string& text, Face face) {
    return FontOf(face).LogicalWidth(dc_, Utf8ToWide(text));
}

int Win32Surface::TextHeight(Face face) {
    const HGDIOBJ previous = SelectObject(dc_, FontOf(face).get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    SelectObject(dc_, previous);
    // Back from device to logical pixels, rounded to the nearest: 26 at twice the base DPI gives
    // 13.
    return MulDiv(metrics.tmHeight, kBaseDpi, scale_.dpi());
}

}  // namespace sof2
