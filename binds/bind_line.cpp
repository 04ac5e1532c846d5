// SPDX-License-Identifier: MIT
#include "binds/bind_line.h"

#include "text/ansi_lower.h"

namespace sof2 {
namespace {

// The game's tokenizer takes every byte up to the space as a blank.
bool Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
    return text;
}

// The first word of text and what follows it; a word in double quotes ends
// at the closing quote.
std::string_view Word(std::string_view& text) {
    text = SkipBlanks(text);
    std::size_t end = 0;
    if (!text.empty() && text.front() == '"') {
        const std::size_t close = text.find('"', 1);
        const std::size_t stop = close == std::string_view::npos ? text.size() : close;
        const std::string_view word = text.substr(1, stop - 1);
        text.remove_prefix(close == std::string_view::npos ? text.size() : close + 1);
        return word;
    }
    while (end < text.size() && !Blank(text[end]) && text[end] != '"' && text[end] != ';') ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

bool SameLetters(std::string_view word, std::string_view lower) {
    if (word.size() != lower.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (LowerAnsiByte(word[i]) != lower[i]) return false;
    return true;
}

bool NameByte(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

bool BindsKey(std::string_view line, std::string_view lowerKey) {
    return SameLetters(Word(line), "bind") && SameLetters(Word(line), lowerKey);
}

std::optional<std::string> WhyNotAKey(std::string_view key) {
    const std::string rule =
        "a key is one character other than a blank, a double quote or a semicolon, or a name of letters, digits and "
        "underscores, such as F1, KP_5 or MOUSE2 (the key-name reference lists them)";
    if (key.size() == 1) {
        const auto c = static_cast<unsigned char>(key[0]);
        if (c > ' ' && c != 0x7F && c != 0xA0 && key[0] != '"' && key[0] != ';') return std::nullopt;
        return rule;
    }
    for (const char c : key)
        if (!NameByte(c)) return rule;
    return key.empty() ? std::optional<std::string>(rule) : std::nullopt;
}

}  // namespace sof2
