// SPDX-License-Identifier: MIT
#include "store/line_split.h"

#include <algorithm>

namespace sof2 {

void AppendLines(LineBuffer& buffer, std::string_view bytes) {
    // The next CR and the next LF are each found with one fast search and
    // kept until passed, so every byte is looked at about once.
    constexpr auto npos = std::string_view::npos;
    // Every byte but the terminators goes to the store: one reserve for all.
    buffer.reserve(0, bytes.size());
    std::size_t start = 0;
    std::size_t cr = bytes.find('\r');
    std::size_t lf = bytes.find('\n');
    while (start < bytes.size()) {
        if (cr < start) cr = bytes.find('\r', start);
        if (lf < start) lf = bytes.find('\n', start);
        const std::size_t end = std::min(cr, lf);
        if (end == npos) {
            buffer.push_back(bytes.substr(start));
            return;
        }
        buffer.push_back(bytes.substr(start, end - start));
        start = end + (end == cr && lf == end + 1 ? 2 : 1);
    }
}

std::string JoinLines(const LineBuffer& buffer) {
    std::size_t size = 0;
    for (const auto line : buffer) size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const auto line : buffer) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace sof2
