// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sof2 {

// Text (UTF-8) that goes between the double quotes of a config line as the
// game's bytes, or why it cannot. The game's lines have no escape: a double
// quote would end the quotes, CR or LF the line, and what follows would run
// as console commands; a NUL ends the game's reading of the line. A
// character that the game's code page lacks cannot be written at all, and
// malformed UTF-8 is not guessed at.
struct QuotedValue {
    std::string bytes;
    std::string refusal;  // "the name holds a double quote: ...", when it cannot
    bool ok() const { return refusal.empty(); }
};

// what names the text in the refusal: "name", "message".
QuotedValue ValueForQuotes(std::string_view text, std::string_view what);

// The game runs at most this many bytes of a line as one command: it drops
// the next byte and runs the rest as further commands.
inline constexpr std::size_t kLongestGameLine = 1023;

// Why a line (the game's bytes, without its end) is too long for the game,
// as a refusal names it; none where it fits. what names the text that makes
// it so: "name", "message".
std::optional<std::string> LineTooLong(std::string_view line, std::string_view what);

}  // namespace sof2
