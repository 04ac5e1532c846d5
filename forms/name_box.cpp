// SPDX-License-Identifier: MIT
#include "forms/name_box.h"

namespace sof2 {
namespace {

// Edits the name box's UTF-8 text byte by byte: symbols turn into three-byte pictures for show and
// back again, and a caret counted in characters becomes a byte offset for an insertion.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the character of that index starts, in bytes.
std::size_t ByteOffset(const std::string& text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if (IsContinuationByte(text[at])) continue;
        // Only bytes that start a character count: with a two-byte character and then "a", caret 1
        // gives offset 2.
        if (seen++ == characters) return at;
    }
    return text.size();
}

// U+2400 + n, three bytes in UTF-8: E2 90 80+n.
constexpr char kPictureLead[] = "\xE2\x90";
constexpr unsigned char kPictureBase = 0x80;
constexpr unsigned char kLastSymbol = 31;

}  // namespace

std::string ShownInNameBox(const std::string& name) {
    std::string shown;
    for (const char c : name) {
        const auto code = static_cast<unsigned char>(c);
        // Bytes of longer characters are above 31 too, so those pass through whole; a zero byte
        // stays as it is.
        if (code == 0 || code > kLastSymbol) {
            shown += c;
            continue;
        }
        shown += kPictureLead;
        // Code 28 gives 0x80 + 28 = 0x9C, the last byte of U+241C.
        shown += static_cast<char>(kPictureBase + code);
    }
    return shown;
}

std::string NameFromBox(const std::string& shown) {
    std::string name;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        // Zero when fewer than three bytes are left; it fails the range test, so a cut-off
        // sequence is copied as it stands.
        const auto last = at + 2 < shown.size() ? static_cast<unsigned char>(shown[at + 2]) : 0;
        if (shown.compare(at, 2, kPictureLead) == 0 && last > kPictureBase && last <= kPictureBase + kLastSymbol) {
            name += static_cast<char>(last - kPictureBase);
            // Skips two bytes; the loop's own step passes the third.
            at += 2;
            continue;
        }
        name += shown[at];
    }
    return name;
}

std::string InsertAtCaret(const std::string& text, std::size_t caret, const std::string& code) {
    std::string result = text;
    result.insert(ByteOffset(text, caret), code);
    return result;
}

}  // namespace sof2
