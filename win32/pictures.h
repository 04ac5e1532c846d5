// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace sof2 {

// A picture of the program's resources as a bitmap for GDI, in its own pixels.
struct Picture {
    HBITMAP bitmap = nullptr;
    int width = 0;
    int height = 0;
};

// The picture of that name ("splash", "symbols/code28"), decoded once from
// the PNG that the program carries under that name; null when it has none.
const Picture* PictureNamed(const std::string& name);

// That picture with each pixel Tinted by tint (0xRRGGBB), made once.
const Picture* TintedPictureNamed(const std::string& name, std::uint32_t tint);

}  // namespace sof2
