// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <iomanip>
#include <ostream>

#include "store/line_buffer.h"

namespace sof2 {

// Buffers are equal when their lines are, however the lines are stored.
inline bool operator==(const LineBuffer& a, const LineBuffer& b) { return std::ranges::equal(a, b); }

// How a failed expectation shows a buffer: its lines quoted, in braces.
inline void PrintTo(const LineBuffer& buffer, std::ostream* out) {
    *out << '{';
    const char* separator = "";
    for (const auto line : buffer) {
        *out << separator << std::quoted(line);
        separator = ", ";
    }
    *out << '}';
}

}  // namespace sof2
