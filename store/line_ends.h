// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sof2 {

// The rules of line ends in a file's bytes: CR LF, a lone CR and a lone LF
// each end a line; a last line without an end is a line; nothing follows a
// final end.

// Where the line running through at ends: the first CR or LF from at on, or
// the end of text.
std::size_t LineEnd(std::string_view text, std::size_t at);

// Where the line running through at starts, looking back no further than
// from, which must be a line's start.
std::size_t LineStart(std::string_view text, std::size_t from, std::size_t at);

// Where the next line starts after a line that ends at end: past its CR LF,
// lone CR or lone LF.
std::size_t NextLineStart(std::string_view text, std::size_t end);

// The lines of text one after the other, without their ends.
class LineSplitter {
public:
    explicit LineSplitter(std::string_view text);

    // The next line; false after the last.
    bool Next(std::string_view& line);

private:
    std::string_view text_;
    std::size_t start_ = 0;
    // The next CR and the next LF, each found with one fast search and kept
    // until passed, so every byte is looked at about once.
    std::size_t cr_;
    std::size_t lf_;
};

// Whether text is whole lines each ending in CR LF, as a save writes them.
bool InCrLfForm(std::string_view text);

// Appends the lines of text to out, each followed by CR LF.
void AppendInCrLfForm(std::string& out, std::string_view text);

}  // namespace sof2
