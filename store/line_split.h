// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/line_buffer.h"

namespace sof2 {

// Appends the lines of bytes to buffer. CR LF, a lone CR and a lone LF each end
// a line; a last line without terminator is kept; no empty entry follows a
// final terminator.
void AppendLines(LineBuffer& buffer, std::string_view bytes);

// Every entry followed by CR LF.
std::string JoinLines(const LineBuffer& buffer);

// JoinLines in parts, to be written one after the other. Read text already
// in that form is used where it lies; the rest is made in made, which the
// parts point into and which must outlive them.
std::vector<std::string_view> CrLfParts(const LineBuffer& buffer, std::string& made);

}  // namespace sof2
