// SPDX-License-Identifier: MIT
#include "text/utf8.h"

namespace sof2 {

// The lead byte's high bits give the sequence length and the bytes after it carry six bits apiece.
// U+00E9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string out;
    // A character takes at least one byte, so this is room enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            out += lead;
            continue;
        }
        // The length a lead byte announces, and the least value that needs it.
        std::size_t extra = 0;
        char32_t least = 0;
        // 0xC0 and 0xC1 could begin only overlong forms, and 0x80 to 0xBF are continuation bytes,
        // so they fall through to the refusal.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            least = 0x10000;
        } else {
            return std::nullopt;
        }
        // i already stands past the lead byte and never beyond the end, so the subtraction cannot
        // wrap.
        if (text.size() - i < extra) return std::nullopt;
        // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three more
        // bytes.
        char32_t c = lead & (0x7Fu >> (extra + 1));
        for (std::size_t k = 0; k < extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i++]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3Fu);
        }
        // 0xE0 0x80 0x80 decodes to 0, below its least value 0x800, and is refused here.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out += c;
    }
    return out;
}

}  // namespace sof2
