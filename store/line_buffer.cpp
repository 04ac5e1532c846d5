// SPDX-License-Identifier: MIT
#include "store/line_buffer.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace sof2 {

LineBuffer::LineBuffer(std::initializer_list<std::string_view> lines) {
    std::size_t bytes = 0;
    for (const auto line : lines) bytes += line.size();
    reserve(lines.size(), bytes);
    for (const auto line : lines) push_back(line);
}

void LineBuffer::reserve(std::size_t lines, std::size_t bytes) {
    entries_.reserve(entries_.size() + lines);
    bytes_.reserve(bytes_.size() + bytes);
}

void LineBuffer::clear() {
    bytes_.clear();
    entries_.clear();
}

void LineBuffer::push_back(std::string_view line) { entries_.push_back(Store(line)); }

void LineBuffer::Replace(std::size_t i, std::string_view line) { entries_[i] = Store(line); }

LineBuffer::Entry LineBuffer::Store(std::string_view line) {
    // The line may be one of this buffer's own entries: std::string's append
    // copies it before letting go of a block it outgrows.
    const Entry entry{bytes_.size(), line.size()};
    bytes_.append(line);
    return entry;
}

bool LineBuffer::operator==(const LineBuffer& other) const { return std::ranges::equal(*this, other); }

std::ostream& operator<<(std::ostream& out, const LineBuffer& buffer) {
    out << '{';
    const char* separator = "";
    for (const auto line : buffer) {
        out << separator << std::quoted(line);
        separator = ", ";
    }
    return out << '}';
}

}  // namespace sof2
