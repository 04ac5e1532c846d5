// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "store/line_buffer.h"

namespace sof2 {

// The name of the last "seta name " in the lines that stands outside double
// quotes: what follows the character after it (the opening quote's place),
// double quotes removed. None when no line holds one.
std::optional<std::string> ScanName(const LineBuffer& lines);

}  // namespace sof2
