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

// Why key (ANSI bytes) is no key the game knows by name, or none when it is
// one: a key is one printable character other than a double quote or a
// semicolon, or a name of letters, digits and underscores (F1, KP_5, MOUSE2,
// MWHEELUP, SEMICOLON). Anything else would not stay one word of the line.
std::optional<std::string> WhyNotAKey(std::string_view key);

}  // namespace sof2
