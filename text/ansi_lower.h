// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

namespace sof2 {

// Every byte in lower case, as a letter of the ANSI code page, indexed by the
// byte as unsigned; every byte stays one byte, so positions keep their
// meaning. Made once: passes look up every byte of a file.
const std::array<char, 256>& AnsiLowerTable();

inline char LowerAnsiByte(char byte) { return AnsiLowerTable()[static_cast<unsigned char>(byte)]; }

// bytes in lower case, letter by letter.
inline std::string LowerAnsi(std::string bytes) {
    for (char& c : bytes) c = LowerAnsiByte(c);
    return bytes;
}

}  // namespace sof2
