// SPDX-License-Identifier: MIT
#include "forms/text_lines.h"

namespace sof2 {

std::string BreakAtWords(std::string text, int width, const std::function<int(const std::string&)>& widthOf) {
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const bool lineEnd = at == text.size() || text[at] == '\n';
        if (!lineEnd && text[at] != ' ') continue;
        // A space at the line's start cannot end it: there would be an empty line.
        if (lastSpace != std::string::npos && lastSpace > lineStart &&
            widthOf(text.substr(lineStart, at - lineStart)) > width) {
            text[lastSpace] = '\n';
            lineStart = lastSpace + 1;
        }
        if (lineEnd) {
            lineStart = at + 1;
            lastSpace = std::string::npos;
        } else {
            lastSpace = at;
        }
    }
    return text;
}

}  // namespace sof2
