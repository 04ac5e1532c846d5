// SPDX-License-Identifier: MIT
#include "text/ansi_lower.h"

#include <array>

namespace sof2 {
namespace {

// Windows-1252: ASCII, the accented capitals 0xC0-0xDE but the multiplication
// sign, and the four capitals among 0x80-0x9F (S and Z caron, OE, Y diaeresis).
constexpr unsigned char LowerByte(unsigned char byte) {
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) return byte + 0x20;
    switch (byte) {
    case 0x8A:
    case 0x8C:
    case 0x8E: return byte + 0x10;
    case 0x9F: return 0xFF;
    default: return byte;
    }
}

constexpr auto kLowerTable = [] {
    std::array<char, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = static_cast<char>(LowerByte(static_cast<unsigned char>(byte)));
    return table;
}();

}  // namespace

const std::array<char, 256>& AnsiLowerTable() { return kLowerTable; }

}  // namespace sof2
