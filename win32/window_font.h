// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "forms/surface.h"

namespace sof2 {

// A face of the windows' texts at a screen's DPI: the window's own, or the
// preview's game face.
class WindowFont {
public:
    explicit WindowFont(int dpi, Face face = Face::Window);
    ~WindowFont();
    WindowFont(const WindowFont&) = delete;
    WindowFont& operator=(const WindowFont&) = delete;

    HFONT get() const { return font_; }

    // Where each character of a line ends, in device pixels from the line's
    // start. Hinted widths run up to a pixel wider a word at one size and
    // narrower at the next, so the face's own widths at its exact size place
    // the characters: text keeps its proportion to the layout at every scale.
    std::vector<int> Ends(HDC dc, const std::wstring& line) const;
    // A line's width in logical pixels, the same at every scale.
    int LogicalWidth(HDC dc, const std::wstring& line) const;

private:
    std::vector<int> EndsAt(HDC dc, const std::wstring& line, double pixels) const;

    // The characters' height in device and in logical pixels, unrounded.
    double pixels_;
    double logicalPixels_;
    // The face so large that hinting does not change its widths.
    HFONT unhinted_;
    HFONT font_;
};

}  // namespace sof2
