// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sof2 {

inline constexpr std::size_t kServerNameBytes = 35;
inline constexpr std::size_t kNameBoxBytes = 32;  // the in-game name box

enum class GameMode { FreeForAll, Team };

// What the game or the server will do to a name, in the order shown.
enum class NameHint {
    DoubleQuote,  // cannot be written: it would end the line's quotes
    Semicolon,    // the game refuses it, or the server answers "badinfo"
    Backslash,    // likewise
    Cut,
    Spill,  // "^^" pairs take the name past the server's 35-byte field
    BlackCodes,
    LeadingSpaces,
    SpaceRun,
    TrailingSpaces,
    TrailingCaret,
    Unnamed,
};

struct NameHintLine {
    NameHint kind;
    std::string text;  // one short English line
    bool operator==(const NameHintLine&) const = default;
};

// What CheckName found: the bytes used and what the server will change.
struct NameCheck {
    std::size_t bytes = 0;
    bool pastNameBox = false;
    std::string countLine;  // the bytes used, out of the server's 35
    std::vector<NameHintLine> hints;
    std::string freeForAll;  // the name as the server leaves it, ANSI bytes
    std::string team;
};

// The server's cleaning of a name (ANSI bytes) for a kind of game, as if the
// name reaches it as typed.
std::string ServerName(std::string_view name, GameMode mode);

// Everything the server will change, computed as it cleans the name.
NameCheck CheckName(std::string_view name);

}  // namespace sof2
