// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "name/name_hints.h"

namespace sof2 {

// A stretch of text bytes in one colour, or one symbol: a byte 1 to 31, which
// the game draws from its font and the program shows as its picture of that
// code. A symbol carries the colour the game tints it with.
struct GameTextRun {
    std::string bytes;     // ANSI; a symbol's one byte
    std::uint32_t colour;  // 0xRRGGBB
    bool symbol = false;
    bool operator==(const GameTextRun&) const = default;
};

// text as the game draws it: white at first; a caret and any byte but a caret
// or the end sets the colour and is not drawn; any other caret is drawn.
std::vector<GameTextRun> GameTextRuns(std::string_view text);

// A name as the game shows it in that kind of game: the server's cleaning
// first, so free-for-all keeps its colours but black and team games none.
std::vector<GameTextRun> NamePreviewRuns(std::string_view name, GameMode mode);

}  // namespace sof2
