// SPDX-License-Identifier: MIT
#include "binds/bind_line.h"

#include <algorithm>

#include "binds/key_names.h"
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
    // Both the word and the remainder are views into the caller's text, and text itself is moved
    // past the word, so successive calls walk along the line.
    text = SkipBlanks(text);
    std::size_t end = 0;
    if (!text.empty() && text.front() == '"') {
        const std::size_t close = text.find('"', 1);
        // A quote left open takes the rest of the text as the word. With `"gg" x` the closing
        // quote is at 3, so the word is the 2 bytes from 1, and 4 bytes are removed.
        const std::size_t stop = close == std::string_view::npos ? text.size() : close;
        const std::string_view word = text.substr(1, stop - 1);
        text.remove_prefix(close == std::string_view::npos ? text.size() : close + 1);
        return word;
    }
    while (end < text.size() && !Blank(text[end]) && text[end] != '"' && text[end] != ';') ++end;
    // Stopping at a quote or a semicolon leaves that byte in text. In front of a semicolon the
    // word is therefore empty and text does not advance past it.
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

// Lowers the bytes of word alone, so lower must come in lower case already or its capitals match
// nothing.
bool SameLetters(std::string_view word, std::string_view lower) {
    if (word.size() != lower.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (LowerAnsiByte(word[i]) != lower[i]) return false;
    return true;
}

// The asterisk is let in for names such as KP_*.
bool NameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '*';
}

bool OneCharacter(std::string_view key) {
    if (key.size() != 1) return false;
    const auto c = static_cast<unsigned char>(key[0]);
    return c > ' ' && c != 0x7F && c != 0xA0 && key[0] != '"' && key[0] != ';';
}

}  // namespace

bool BindsKey(std::string_view line, std::string_view lowerKey) {
    // The left operand of && runs first and moves line past its first word, so the second call
    // reads the key. line is this function's own copy of the view, and the caller's stays as it
    // was.
    return SameLetters(Word(line), "bind") && SameLetters(Word(line), lowerKey);
}

std::string BindLineOf(std::string_view key, std::string_view command) {
    return "bind " + std::string(key) + " \"" + std::string(command) + '"';
}

std::optional<BindOfLine> BindOf(std::string_view line) {
    if (!SameLetters(Word(line), "bind")) return std::nullopt;
    BindOfLine bind{.key = std::string(Word(line)), .command = {}};
    // A bare `bind`, or one with an empty quoted key, binds nothing.
    if (bind.key.empty()) return std::nullopt;
    // For `bind F5 "say gg"; wait` the key is F5 and the command is say gg, since the loop ends at
    // the semicolon. One inside the quotes would have been taken by Word as part of the command.
    for (line = SkipBlanks(line); !line.empty() && line.front() != ';'; line = SkipBlanks(line)) {
        const bool quoted = line.front() == '"';
        const std::string_view word = Word(line);
        // An empty quoted word has still used up its quotes, so the loop can go on; an empty
        // unquoted one would leave line unchanged and repeat forever.
        if (word.empty() && !quoted) break;
        bind.command += (bind.command.empty() ? "" : " ") + std::string(word);
    }
    return bind;
}

std::optional<std::string> WhyNotAKey(std::string_view key) {
    if (OneCharacter(key)) return std::nullopt;
    const std::string lower = LowerAnsi(std::string(key));
    // The table is asked with the lowered name, so f1 and F1 get the same answer.
    if (KnownKeyName(lower)) return std::nullopt;
    const std::string rule =
        "key is one character other than a blank, a double quote or a semicolon, or a key name the game knows, such "
        "as F1, KP_5 or MOUSE2 (the key-name reference lists them)";
    // A near miss of a name, not a line with more in it.
    const bool oneWord = std::all_of(key.begin(), key.end(), NameByte);
    if (const auto near = oneWord ? NearestKeyName(lower) : std::nullopt)
        return "did you mean " + std::string(*near) + "? A " + rule;
    return "a " + rule;
}

std::optional<std::string> WhyNotAKeyWord(std::string_view key) {
    if (OneCharacter(key)) return std::nullopt;
    // The test for empty is needed because all_of is true of an empty range.
    if (!key.empty() && std::all_of(key.begin(), key.end(), NameByte)) return std::nullopt;
    return "a key is one character other than a blank, a double quote or a semicolon, or a name of letters, digits "
           "and underscores";
}

}  // namespace sof2
