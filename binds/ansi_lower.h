#pragma once

#include <string>

namespace sof2 {

// bytes in lower case, letter by letter in the ANSI code page; every byte
// stays one byte, so positions keep their meaning.
std::string LowerAnsi(std::string bytes);

}  // namespace sof2
