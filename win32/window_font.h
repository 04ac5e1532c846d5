// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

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

private:
    HFONT font_;
};

}  // namespace sof2
