// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "store/line_buffer.h"
#include "store/line_join.h"

namespace sof2::test {

// Appends the lines of bytes to buffer, as a read does.
inline void AppendLines(LineBuffer& buffer, std::string_view bytes) { buffer.AppendText(std::string(bytes)); }

// The bytes a save writes: every entry followed by CR LF.
inline std::string JoinLines(const LineBuffer& buffer) {
    std::string made;
    const auto parts = JoinedLineParts(buffer, made);
    std::size_t size = 0;
    for (const auto part : parts) size += part.size();
    std::string joined;
    joined.reserve(size);
    for (const auto part : parts) joined += part;
    return joined;
}

}  // namespace sof2::test
