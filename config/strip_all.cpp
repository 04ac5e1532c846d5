/*
 * Copies text without each character at which pattern begins, matching against the original text,
 * not the result.
 */
#include "config/strip_all.h"

namespace sof2 {

std::string StripAll(const std::string& text, const std::string& pattern) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, pattern.size(), pattern) != 0) result += text[i];
    }
    return result;
}

}  // namespace sof2
