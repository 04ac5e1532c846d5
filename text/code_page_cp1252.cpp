// SPDX-License-Identifier: MIT
#include "text/code_page.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include "text/utf8.h"

namespace sof2 {
namespace {

// 0x80 to 0x9F; the five unassigned bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80 to 0x9F, Windows-1252 has the same values as Unicode, so the byte is the character.
char32_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// The reverse of ToUnicode, built from it at the first call so that the two cannot disagree.
const std::unordered_map<char32_t, unsigned char>& FromUnicodeTable() {
    static const auto table = [] {
        std::unordered_map<char32_t, unsigned char> map;
        // Counts in an int: an unsigned char would wrap from 255 to 0 and the loop would not end.
        for (int byte = 0; byte < 256; ++byte)
            map.emplace(ToUnicode(static_cast<unsigned char>(byte)), static_cast<unsigned char>(byte));
        return map;
    }();
    return table;
}

// Decodes one character at i and moves i past it; a malformed sequence gives
// U+FFFD for its first byte.
char32_t NextUtf8(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character and cannot start one.
    if (lead < 0xC0) return 0xFFFD;
    const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (i + extra > text.size()) return 0xFFFD;
    // Keeps the lead byte's own bits: five, four or three for 1, 2 or 3 further bytes. For C3 A9,
    // 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is 0xE9.
    char32_t c = lead & (0x3Fu >> extra);
    for (std::size_t k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        // i still stands just after the lead byte, so the bytes behind it are decoded afresh: E2
        // 41 gives U+FFFD, then 'A'.
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (next & 0x3F);
    }
    i += extra;
    return c;
}

}  // namespace

std::optional<char> CharToAnsi(char32_t c) {
    const auto& table = FromUnicodeTable();
    const auto found = table.find(c);
    if (found == table.end()) return std::nullopt;
    return static_cast<char>(found->second);
}

std::string CodePageName() { return "Windows-1252"; }

std::string AnsiToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Cast first, because a plain char may be negative and would then become a huge character
    // number.
    for (const char byte : bytes) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(byte)));
    return out;
}

std::string Utf8ToAnsi(const std::string& text) {
    const auto& table = FromUnicodeTable();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto found = table.find(NextUtf8(text, i));
        // U+FFFD is not in the table either, so malformed input also shows as '?'.
        out += found == table.end() ? '?' : static_cast<char>(found->second);
    }
    return out;
}

}  // namespace sof2
