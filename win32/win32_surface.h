// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "forms/surface.h"
#include "win32/dpi.h"
#include "win32/window_font.h"

namespace sof2 {

struct Picture;

// Draws a form with GDI on a device context, logical pixels scaled to its
// DPI; system colours come from the system, pictures from the program's
// resources. The context is as it was once the surface goes.
class Win32Surface : public Surface {
public:
    Win32Surface(HDC dc, Scale scale, const WindowFont& windowFont, const WindowFont& gameFont);
    ~Win32Surface() override;
    Win32Surface(const Win32Surface&) = delete;
    Win32Surface& operator=(const Win32Surface&) = delete;

    void Fill(const PixelRect& area, Colour colour) override;
    void Frame(const PixelRect& area, Colour colour) override;
    void Line(int x1, int y1, int x2, int y2, Colour colour) override;
    void Text(const PixelRect& area, const std::string& text, Colour colour, bool centred) override;
    void Picture(const PixelRect& area, const std::string& name) override;
    void TintedPicture(const PixelRect& area, const std::string& name, std::uint32_t tint) override;
    void TextLine(const PixelRect& clip, int x, int y, const std::string& text, Colour colour, Face face) override;
    int TextWidth(const std::string& text, Face face) override;
    int TextHeight(Face face) override;

private:
    const WindowFont& FontOf(Face face) const { return face == Face::Game ? gameFont_ : windowFont_; }
    // One line of text from (x, y), each character ending where ends puts it.
    void DrawLine(int x, int y, const std::wstring& line, const WindowFont& font, const std::vector<int>& ends);

    static void CALLBACK LinePoint(int x, int y, LPARAM line);
    void Draw(const PixelRect& area, const sof2::Picture* picture);

    HDC dc_;
    Scale scale_;
    const WindowFont& windowFont_;
    const WindowFont& gameFont_;
    int saved_;
};

}  // namespace sof2
