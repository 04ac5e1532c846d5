/*
 * Splits bytes into lines and joins them again. Terminators are not kept, so a file with bare LF
 * comes back from JoinLines with CR LF.
 */
#include "config/line_split.h"

namespace sof2 {

void AppendLines(LineBuffer& buffer, std::string_view bytes) {
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        buffer.emplace_back(bytes.substr(start, i - start));
        // CR LF ends one line, not two: "a\r\n\nb" gives "a", "" and "b".
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Keeps a last line without a terminator; bytes ending in one add no empty entry.
    if (start < bytes.size()) buffer.emplace_back(bytes.substr(start));
}

std::string JoinLines(const LineBuffer& buffer) {
    std::size_t size = 0;
    for (const auto& line : buffer) size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const auto& line : buffer) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace sof2
