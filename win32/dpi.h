// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include "forms/layout.h"

namespace sof2 {

// The DPI at which Windows counts a logical pixel as one device pixel.
inline constexpr int kBaseDpi = 96;

// The DPI of the monitor the window is on: the system's on Windows before
// 10 1607, which cannot tell monitors apart.
int WindowDpi(HWND window);

// Logical pixels and twips on a screen of a given DPI.
class Scale {
public:
    explicit Scale(int dpi) : dpi_(dpi) {}

    int dpi() const { return dpi_; }
    int Pixels(int logical) const { return MulDiv(logical, dpi_, kBaseDpi); }
    // Each edge scaled on its own, so that areas which meet still meet.
    RECT Device(const PixelRect& area) const;
    // A window's whole area, from its size in twips.
    SIZE WindowSize(const FormLayout& layout) const;
    // The twip that a device pixel starts at.
    int Twips(int device) const;
    // Whole factors scale pictures without blur, pixel for pixel.
    bool Whole() const { return dpi_ % kBaseDpi == 0; }

private:
    int dpi_;
};

}  // namespace sof2
