// SPDX-License-Identifier: MIT
#include "forms/palettes.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "name/game_colours.h"

namespace sof2 {

// The table is built on the first call and kept until the program ends, so the span and pointers
// into it stay good. A code is no unique key: ^i, ^y and ^e each stand on two swatches with
// different fills, so a swatch is told apart by its label or shape. The 27 entries make nine rows
// of kColourColumns; one added in the middle shifts the rows after it.
std::span<const ColourEntry> ColourPalette() {
    static const auto entries = std::to_array<ColourEntry>({
        {"Label11", 105, 270, "Shape2", 120, 270, 0x000000, "^w"},
        {"Label20", 495, 270, "Shape16", 510, 270, 0x397F0D, "^i"},
        {"Label29", 885, 270, "Shape11", 900, 270, 0x385043, "^f"},
        {"Label12", 120, 585, "Shape3", 120, 600, 0xFFFFFF, "^7"},
        {"Label21", 510, 585, "Shape17", 510, 600, 0xB49F74, "^k"},
        {"Label30", 900, 585, "Shape12", 900, 600, 0x68BB23, "^g"},
        {"Label13", 105, 930, "Shape4", 120, 930, 0x0000FF, "^&"},
        {"Label22", 495, 930, "Shape18", 510, 930, 0x90AFB2, "^y"},
        {"Label31", 885, 930, "Shape13", 900, 930, 0x24417D, "^i"},
        {"Label14", 120, 1245, "Shape5", 120, 1260, 0xFF0000, "^1"},
        {"Label23", 510, 1245, "Shape19", 510, 1260, 0x4E2B43, "^m"},
        {"Label32", 900, 1245, "Shape14", 900, 1260, 0x5151E7, "^4"},
        {"Label19", 120, 1575, "Shape6", 120, 1590, 0xFF00FF, "^6"},
        {"Label28", 510, 1575, "Shape20", 510, 1590, 0x445825, "^n"},
        {"Label37", 900, 1575, "Shape15", 900, 1590, 0xC58D43, "^b"},
        {"Label15", 105, 1905, "Shape7", 120, 1920, 0x00F3B5, "^@"},
        {"Label24", 495, 1905, "Shape21", 510, 1920, 0x3A2C1F, "^o"},
        {"Label33", 885, 1905, "Shape25", 900, 1920, 0x2D3043, "^-"},
        {"Label16", 120, 2220, "Shape8", 120, 2250, 0xFAFB23, "^3"},
        {"Label25", 510, 2220, "Shape22", 510, 2250, 0x5C0855, "^u"},
        {"Label34", 900, 2220, "Shape26", 900, 2250, 0x00F3B5, "^2"},
        {"Label17", 105, 2565, "Shape9", 120, 2580, 0x6586A5, "^d"},
        {"Label26", 495, 2565, "Shape23", 510, 2580, 0x263322, "^y"},
        {"Label35", 885, 2565, "Shape27", 900, 2580, 0x1BEDE4, "^5"},
        {"Label18", 120, 2880, "Shape10", 120, 2910, 0xAF0D72, "^e"},
        {"Label27", 510, 2880, "Shape24", 510, 2910, 0x654715, "^z"},
        {"Label36", 900, 2880, "Shape28", 900, 2910, 0x974390, "^e"},
    });
    return entries;
}

// Four rows of kSymbolColumns, and the order listed is what makes a row: the tops within one
// differ slightly (1620 to 1650 twips in the first), so sorting by top would mix up the columns.
// Each code stands once; 4, 10 to 13, 15 and 26 have no entry.
std::span<const SymbolEntry> SymbolPalette() {
    static const auto entries = std::to_array<SymbolEntry>({
        {"Image1", 1485, 1635, 315, 315, 28, "digit 1 in a ring"},
        {"Image5", 1860, 1650, 315, 315, 30, "digit 3 in a ring"},
        {"Image9", 2280, 1635, 315, 315, 21, "digit 5 in a square frame"},
        {"Image13", 2655, 1650, 315, 315, 24, "digit 8 in a square frame"},
        {"Image17", 3300, 1635, 585, 345, 14, "square outline with a dot low in the middle"},
        {"Image21", 3915, 1620, 585, 345, 5, "Num Lock key"},
        {"Image2", 1485, 1980, 315, 315, 17, "digit 1 in a square frame"},
        {"Image6", 1860, 1980, 315, 315, 19, "digit 3 in a square frame"},
        {"Image10", 2280, 1980, 315, 315, 22, "digit 6 in a square frame"},
        {"Image14", 2655, 1980, 315, 315, 25, "digit 9 in a square frame"},
        {"Image18", 3300, 1980, 585, 345, 9, "two opposed arrows against bars"},
        {"Image22", 3915, 1950, 585, 345, 16, "digit 0 in a square frame"},
        {"Image3", 1485, 2310, 315, 315, 29, "digit 2 in a ring"},
        {"Image7", 1860, 2325, 315, 315, 31, "digit 4 in a ring"},
        {"Image11", 2280, 2310, 315, 315, 23, "digit 7 in a square frame"},
        {"Image15", 2655, 2325, 390, 315, 3, "Alt key"},
        {"Image19", 3300, 2310, 585, 345, 27, "Esc key"},
        {"Image23", 3915, 2295, 585, 345, 6, "Scroll Lock key"},
        {"Image4", 1485, 2655, 315, 315, 18, "digit 2 in a square frame"},
        {"Image8", 1860, 2670, 315, 315, 20, "digit 4 in a square frame"},
        {"Image12", 2280, 2655, 315, 315, 2, "snowflake star"},
        {"Image16", 2655, 2670, 585, 315, 8, "solid arrow left"},
        {"Image20", 3300, 2655, 585, 345, 7, "two upright bars"},
        {"Image24", 3915, 2640, 585, 345, 1, "outlined arrow up"},
    });
    return entries;
}

const SymbolEntry* SymbolFor(int code) {
    const auto& entries = SymbolPalette();
    // As no code stands twice, the first match is the only one. Code 28 gives Image1; code 4 gives
    // null, for which PaintSymbol draws an empty box.
    const auto found = std::ranges::find(entries, code, &SymbolEntry::code);
    // The entry lies in the static table, not in the local span, so the pointer outlives this
    // call.
    return found == entries.end() ? nullptr : &*found;
}

std::string EntryName(const ColourEntry& entry) {
    // The code's last character picks the colour, 'i' for "^i", so both ^i swatches get the same
    // name although their fills are 0x397F0D and 0x24417D. The code must not be empty, as back()
    // needs a character.
    return entry.code + ": the game draws it " + std::string(GameColourName(ColourIndex(entry.code.back())));
}

std::string EntryName(const SymbolEntry& entry) { return entry.glyph + ", code " + std::to_string(entry.code); }

std::string SymbolPictureName(int code) {
    char name[24];
    // At least two digits: code 5 gives "symbols/code05". The longest int takes 11 characters,
    // which with the 12 in front and the closing null just fill the 24 bytes.
    std::snprintf(name, sizeof name, "symbols/code%02d", code);
    return name;
}

}  // namespace sof2
