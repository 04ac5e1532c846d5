// SPDX-License-Identifier: MIT
#include "text/strip_all.h"

namespace sof2 {

std::string StripAll(const std::string& text, const std::string& pattern) {
    std::string result;
    result.reserve(text.size());
    AppendStripped(result, text, pattern);
    return result;
}

// Every position where the pattern starts loses its one character; the text
// between goes over in pieces, found by find rather than by a compare at each
// byte, which the viewer felt on long files.
void AppendStripped(std::string& out, std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return;
    // A pattern of one byte, as the quotes are, goes to the byte search.
    const auto next = [&](std::size_t from) {
        return pattern.size() == 1 ? text.find(pattern.front(), from) : text.find(pattern, from);
    };
    std::size_t kept = 0;
    for (auto at = next(0); at != std::string_view::npos; at = next(at + 1)) {
        out.append(text.data() + kept, at - kept);
        kept = at + 1;
    }
    out.append(text.data() + kept, text.size() - kept);
}

}  // namespace sof2
