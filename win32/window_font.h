// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace sof2 {

// The face of every text in the windows, at a screen's DPI.
class WindowFont {
public:
    explicit WindowFont(int dpi);
    ~WindowFont();
    WindowFont(const WindowFont&) = delete;
    WindowFont& operator=(const WindowFont&) = delete;

    HFONT get() const { return font_; }

private:
    HFONT font_;
};

}  // namespace sof2
