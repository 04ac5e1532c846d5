// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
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
    std::string colourName;  // as a player would call the fill: "red"
};

// A picture of the symbol palette; it inserts the character of its code.
struct SymbolEntry {
    std::string image;
    int left;
    int top;
    int width;
    int height;
    int code;
    std::string glyph;  // what the picture shows: "digit 1 in a ring"
};

inline constexpr int kSwatchWidth = 300;
inline constexpr int kSwatchHeight = 285;

// Both palettes list their entries row by row, each row from the left.
inline constexpr std::size_t kColourColumns = 3;
inline constexpr std::size_t kSymbolColumns = 6;

const std::array<ColourEntry, 27>& ColourPalette();
const std::array<SymbolEntry, 24>& SymbolPalette();

// The palette's entry of a code; null for the codes it has no picture of.
const SymbolEntry* SymbolFor(int code);

// What an entry is called, the code it puts in the name box with it, for
// its tooltip and for a screen reader: "red, ^1", "digit 1 in a ring, code 28".
std::string EntryName(const ColourEntry& entry);
std::string EntryName(const SymbolEntry& entry);

// The name of the picture that shows the symbol of a code: "symbols/code28".
std::string SymbolPictureName(int code);

}  // namespace sof2
