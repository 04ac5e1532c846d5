// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sof2 {

// Whether the line's command is `bind` and its key is lowerKey, as the game
// reads the line: words split at blanks and tabs, the key maybe in double
// quotes, letter case ignored on both. So F1 is never F10, and a message
// that mentions "bind f1" binds nothing. lowerKey is in lower case.
bool BindsKey(std::string_view line, std::string_view lowerKey);

// A line whose command is `bind`, as the game reads it: its key as written
// (quotes gone), and what it runs, its words joined by one blank each, as
// far as a ';' outside double quotes. None for any other line.
struct BindOfLine {
    std::string key;
    std::string command;
};
std::optional<BindOfLine> BindOf(std::string_view line);

// The line that binds key (ANSI bytes) to command, which holds no double
// quote: `bind KEY "command"`.
std::string BindLineOf(std::string_view key, std::string_view command);

// Why key (ANSI bytes) is no key the game knows, or none when it is one: a
// key is one printable character other than a double quote or a semicolon,
// or one of the game's key names, letter case ignored (F1, KP_5, MOUSE2,
// MWHEELUP, SEMICOLON, 0x7F); the game binds nothing to any other. Where a
// name is close to one it knows, the reason says which ("did you mean KP_5?").
std::optional<std::string> WhyNotAKey(std::string_view key);

// Why key cannot stand as one word of a line, as the lines that bind it are
// looked for: a key the game knows, or any other name of letters, digits and
// underscores that a file may hold (the old default "KP_*" among them).
std::optional<std::string> WhyNotAKeyWord(std::string_view key);

}  // namespace sof2
