// SPDX-License-Identifier: MIT
#include "text/ansi_lower.h"

#include <windows.h>

#include <array>

#include "text/wide_text.h"

namespace sof2 {
namespace {

// The byte's lower-case letter in the game's code page; the byte itself where
// it is no capital or its small letter is not in the code page.
char LowerByte(char byte) {
    std::wstring wide = AnsiToWide(std::string(1, byte));
    if (wide.size() != 1) return byte;
    CharLowerBuffW(wide.data(), 1);
    const std::string lower = WideToAnsi(wide);
    return lower.size() == 1 && AnsiToWide(lower) == wide ? lower[0] : byte;
}

}  // namespace

// The game's code page decides which bytes are letters; asked once for all
// 256 bytes.
const std::array<char, 256>& AnsiLowerTable() {
    static const auto table = [] {
        std::array<char, 256> lower{};
        for (std::size_t i = 0; i < lower.size(); ++i) lower[i] = LowerByte(static_cast<char>(i));
        return lower;
    }();
    return table;
}

}  // namespace sof2
