// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/surface.h"

namespace sof2 {

// A face of the windows' texts at a screen's DPI: the window's own, or the
// preview's game face.
class WindowFont {
public:
    explicit WindowFont(int dpi, Face face = Face::Window);
    // The same in another family, as a system without the layout's gives.
    WindowFont(int dpi, Face face, const std::wstring& family);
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
    // The face at a share of its size: a caption too wide for its label in
    // the face the system gave is drawn in it, so that it shows whole.
    std::unique_ptr<WindowFont> Shrunk(double share) const;

private:
    WindowFont(double pixels, double logicalPixels, Face face, const std::wstring& family);
    std::vector<int> EndsAt(HDC dc, const std::wstring& line, double pixels) const;

    // The characters' height in device and in logical pixels, unrounded.
    double pixels_;
    double logicalPixels_;
    Face face_;
    std::wstring family_;
    // The face so large that hinting does not change its widths.
    HFONT unhinted_;
    HFONT font_;
};

}  // namespace sof2
