// SPDX-License-Identifier: MIT
#include "cli/visible_text.h"

#include <cstdio>

namespace sof2 {
namespace {

void AppendEscape(std::string& out, unsigned code) {
    switch (code) {
    case '\t': out += "\\t"; return;
    case '\r': out += "\\r"; return;
    case '\n': out += "\\n"; return;
    default: {
        // Codes reach at most 0x9F, so the longest escape is four characters and the closing zero,
        // as in \x9f.
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", code);
        out += escape;
    }
    }
}

}  // namespace

std::string VisibleText(std::string_view utf8, bool escapeBackslash) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F) {
            // Bytes of a longer UTF-8 character are 0x80 or above, so this test cannot hit the
            // middle of one.
            AppendEscape(out, byte);
        } else if (byte == 0xC2 && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xE0) == 0x80) {
            // U+0080 to U+009F: the second byte of its UTF-8 is the code.
            AppendEscape(out, static_cast<unsigned char>(utf8[++i]));
        } else if (byte == '\\' && escapeBackslash) {
            // Doubling keeps a backslash followed by t, shown as \\t, apart from a real tab, shown
            // as \t.
            out += "\\\\";
        } else {
            // C2 A0 also lands here, since A0 & E0 is A0 and not 80.
            out += static_cast<char>(byte);
        }
    }
    return out;
}

}  // namespace sof2
