// SPDX-License-Identifier: MIT
#pragma once

// The plain way every fast path must agree with: a file split a byte at a
// time into lines, each line then looked at on its own.

#include <string>
#include <string_view>
#include <vector>

#include "store/line_buffer.h"

namespace sof2::fuzz {

using Lines = std::vector<std::string>;

// CR LF, a lone CR and a lone LF each end a line; a last line without an end
// counts; nothing follows a final end.
inline Lines SplitByteByByte(std::string_view bytes) {
    Lines lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            line += bytes[i];
            continue;
        }
        lines.push_back(line);
        line.clear();
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

inline std::string JoinWithCrLf(const Lines& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

inline Lines LinesOf(const LineBuffer& buffer) { return {buffer.begin(), buffer.end()}; }

// A buffer as the passes get it, and its lines the plain way.
struct Sample {
    LineBuffer buffer;
    Lines lines;
};

// text as a file gives it, repeated so that long texts, which a save writes
// in place, come up as often as short ones. With a pushed line, the text
// comes again after it, so that read text and single lines meet.
inline Sample SampleOf(std::string_view text, std::size_t repeats, const std::string* pushed) {
    std::string repeated;
    for (std::size_t i = 0; i < repeats; ++i) repeated += text;
    Sample sample;
    sample.buffer.AppendText(repeated);
    sample.lines = SplitByteByByte(repeated);
    if (!pushed) return sample;
    sample.buffer.push_back(*pushed);
    sample.buffer.AppendText(repeated);
    sample.lines.push_back(*pushed);
    const Lines again = SplitByteByByte(repeated);
    sample.lines.insert(sample.lines.end(), again.begin(), again.end());
    return sample;
}

}  // namespace sof2::fuzz
