// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/line_buffer.h"

namespace sof2 {

// The lines, each followed by CR LF, in parts to be written one after the
// other. Read text already in that form is used where it lies; the rest is
// made in made, which the parts point into and which must outlive them.
std::vector<std::string_view> JoinedLineParts(const LineBuffer& buffer, std::string& made);

}  // namespace sof2
