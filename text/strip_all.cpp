// SPDX-License-Identifier: MIT
#include "text/strip_all.h"

namespace sof2 {

// Every position where the pattern starts loses its one character; the text
// between goes over in pieces, found by find rather than by a compare at each
// byte, which the viewer felt on long files.
std::string StripAll(const std::string& text, const std::string& pattern) {
    if (pattern.empty()) return {};
    std::string result;
    result.reserve(text.size());
    std::size_t kept = 0;
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1)) {
        result.append(text, kept, at - kept);
        kept = at + 1;
    }
    result.append(text, kept);
    return result;
}

}  // namespace sof2
