// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sof2 {

// A swatch of the colour palette and the transparent click area over it.
struct ColourEntry {
    std::string label;
    int labelLeft;
    int labelTop;
    std::string shape;
    int shapeLeft;
    int shapeTop;
    std::uint32_t fill;  // 0xRRGGBB
    std::string code;
};

// A picture of the symbol palette; it inserts the character of its code.
struct SymbolEntry {
    std::string image;
    int left;
    int top;
    int width;
    int height;
    int code;
};

inline constexpr int kSwatchWidth = 300;
inline constexpr int kSwatchHeight = 285;

const std::array<ColourEntry, 27>& ColourPalette();
const std::array<SymbolEntry, 24>& SymbolPalette();

// The palette's entry of a code; null for the codes it has no picture of.
const SymbolEntry* SymbolFor(int code);

// The name of the picture that shows the symbol of a code: "symbols/code28".
std::string SymbolPictureName(int code);

}  // namespace sof2
