// SPDX-License-Identifier: MIT
#include "forms/name_box.h"

namespace sof2 {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the character of that index starts, in bytes.
std::size_t ByteOffset(const std::string& text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if (IsContinuationByte(text[at])) continue;
        if (seen++ == characters) return at;
    }
    return text.size();
}

}  // namespace

std::string InsertAtCaret(const std::string& text, std::size_t caret, const std::string& code) {
    std::string result = text;
    result.insert(ByteOffset(text, caret), code);
    return result;
}

}  // namespace sof2
