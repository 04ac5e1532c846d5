#pragma once

#include <string>

namespace sof2 {

// The byte in lower case, as a letter of the ANSI code page; every byte stays
// one byte, so positions keep their meaning.
char LowerAnsiByte(char byte);

// bytes in lower case, letter by letter.
inline std::string LowerAnsi(std::string bytes) {
    for (char& c : bytes) c = LowerAnsiByte(c);
    return bytes;
}

}  // namespace sof2
