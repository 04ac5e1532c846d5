// SPDX-License-Identifier: MIT
#include "store/line_ends.h"

#include <algorithm>
#include <cstdint>

#include "text/byte_words.h"

namespace sof2 {
namespace {

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

std::uint64_t LineEndsIn(std::uint64_t word) { return BytesEqual(word, '\r') | BytesEqual(word, '\n'); }

}  // namespace

std::size_t LineEnd(std::string_view text, std::size_t at) {
    // Both ends in one walk, eight bytes a step: a search for each could run
    // to the end of a file without the other kind, once per line.
    for (; text.size() - at >= 8; at += 8)
        if (const auto ends = LineEndsIn(LoadWord(text.data() + at))) return at + FirstMarked(ends);
    while (at < text.size() && !IsLineEnd(text[at])) ++at;
    return at;
}

std::size_t LineStart(std::string_view text, std::size_t from, std::size_t at) {
    for (; at - from >= 8; at -= 8)
        if (const auto ends = LineEndsIn(LoadWord(text.data() + at - 8))) return at - 8 + LastMarked(ends) + 1;
    while (at > from && !IsLineEnd(text[at - 1])) --at;
    return at;
}

std::size_t NextLineStart(std::string_view text, std::size_t end) {
    if (end >= text.size()) return text.size();
    return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

LineSplitter::LineSplitter(std::string_view text) : text_(text), cr_(text.find('\r')), lf_(text.find('\n')) {}

bool LineSplitter::Next(std::string_view& line) {
    if (start_ >= text_.size()) return false;
    if (cr_ < start_) cr_ = text_.find('\r', start_);
    if (lf_ < start_) lf_ = text_.find('\n', start_);
    const std::size_t end = std::min({cr_, lf_, text_.size()});
    line = text_.substr(start_, end - start_);
    start_ = NextLineStart(text_, end);
    return true;
}

bool InCrLfForm(std::string_view text) {
    if (text.empty()) return true;
    if (!text.ends_with("\r\n") || text.front() == '\n') return false;
    // A CR exactly where an LF follows: one comparison of neighbours for every
    // byte, without a branch, which the compiler runs on vectors.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    unsigned char mismatch = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        mismatch |= static_cast<unsigned char>((bytes[i] == '\r') != (bytes[i + 1] == '\n'));
    return mismatch == 0;
}

void AppendInCrLfForm(std::string& out, std::string_view text) {
    LineSplitter lines(text);
    for (std::string_view line; lines.Next(line);) {
        out += line;
        out += "\r\n";
    }
}

}  // namespace sof2
