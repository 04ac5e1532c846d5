// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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
    std::uint32_t fill;  // 0xRRGGBB, the swatch's picture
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
    std::string glyph;  // what the picture shows: "digit 1 in a ring"
};

inline constexpr int kSwatchWidth = 300;
inline constexpr int kSwatchHeight = 285;

// Both palettes list their entries row by row, each row from the left.
inline constexpr std::size_t kColourColumns = 3;
inline constexpr std::size_t kSymbolColumns = 6;

// As many entries as their tables list.
std::span<const ColourEntry> ColourPalette();
std::span<const SymbolEntry> SymbolPalette();

// The palette's entry of a code; null for the codes it has no picture of.
const SymbolEntry* SymbolFor(int code);

// What an entry is called, for its tooltip and for a screen reader: a
// swatch by its code and the colour the game draws for it, which is not
// always the colour of its picture ("^i: the game draws it red"); a symbol
// by what it shows and its code ("digit 1 in a ring, code 28").
std::string EntryName(const ColourEntry& entry);
std::string EntryName(const SymbolEntry& entry);

// The name of the picture that shows the symbol of a code: "symbols/code28".
std::string SymbolPictureName(int code);

}  // namespace sof2
