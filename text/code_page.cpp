// SPDX-License-Identifier: MIT
#include "text/code_page.h"

#include "text/utf8.h"

namespace sof2 {

// Decodes the whole text first, then looks up a byte for each character, and stops at the first
// that has none, so the result is complete or has no bytes.
ExactAnsi Utf8ToAnsiExact(std::string_view text) {
    ExactAnsi out;
    const auto characters = DecodeUtf8(text);
    if (!characters) {
        out.malformed = true;
        return out;
    }
    out.bytes.reserve(characters->size());
    for (const char32_t c : *characters) {
        const auto byte = CharToAnsi(c);
        if (!byte) {
            out.missing = c;
            // Drops what was converted so far, so no caller can take half a text for all of it.
            out.bytes.clear();
            return out;
        }
        out.bytes += *byte;
    }
    return out;
}

}  // namespace sof2
