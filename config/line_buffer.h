#pragma once

#include <string>
#include <vector>

namespace sof2 {

// One entry per line of a file, without terminators. Entries are bytes in the
// ANSI code page, exactly as the file holds them.
using LineBuffer = std::vector<std::string>;

}  // namespace sof2
