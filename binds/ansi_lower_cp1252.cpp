#include "binds/ansi_lower.h"

namespace sof2 {
namespace {

// Windows-1252: ASCII, the accented capitals 0xC0-0xDE but the multiplication
// sign, and the four capitals among 0x80-0x9F (S and Z caron, OE, Y diaeresis).
char LowerByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) return static_cast<char>(byte + 0x20);
    switch (byte) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<char>(byte + 0x10);
    case 0x9F:
        return static_cast<char>(0xFF);
    default:
        return c;
    }
}

}  // namespace

std::string LowerAnsi(std::string bytes) {
    for (char& c : bytes) c = LowerByte(c);
    return bytes;
}

}  // namespace sof2
