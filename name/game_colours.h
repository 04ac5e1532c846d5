// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sof2 {

inline constexpr char kColourEscape = '^';

// The game's eight colours as 0xRRGGBB, black first and white last: what it
// draws, which the main window's swatches do not all match.
const std::array<std::uint32_t, 8>& GameColourTable();

// What a player calls each of them: "black" ... "white".
std::string_view GameColourName(std::size_t index);

// The table entry a colour code names by the byte after its caret; letters
// and other bytes wrap around ("^8" and "^h" are black).
inline std::size_t ColourIndex(char code) { return (static_cast<unsigned char>(code) - '0') & 7u; }

inline constexpr std::size_t kBlackIndex = 0;
inline constexpr std::size_t kWhiteIndex = 7;

}  // namespace sof2
