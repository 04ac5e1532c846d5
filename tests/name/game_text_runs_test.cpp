// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "name/game_colours.h"
#include "name/game_text_runs.h"

namespace sof2 {
namespace {

using Runs = std::vector<GameTextRun>;

// The colours are packed as 0xRRGGBB and must equal entries of the table tested below: black is
// entry 0, red 1, green 2 and white 7.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF1919;
constexpr std::uint32_t kGreen = 0xA9C274;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The last member tells plain text from a symbol. Text may hold many bytes, while a symbol run
// holds exactly one.
GameTextRun Text(std::string bytes, std::uint32_t colour) { return {std::move(bytes), colour, false}; }
GameTextRun Symbol(char byte, std::uint32_t colour) { return {std::string(1, byte), colour, true}; }

TEST(GameColourTable, HoldsTheGamesColoursTimes255Truncated) {
    const int rgb[8][3] = {{0, 0, 0},     {255, 25, 25}, {169, 194, 116}, {255, 255, 0},
                           {76, 76, 255}, {0, 255, 255}, {255, 0, 255},   {255, 255, 255}};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Red goes to the top byte and blue to the lowest: {169, 194, 116} becomes 0xA9C274, the
        // value of kGreen. No part is above 255, so the shifted parts cannot overlap.
        const auto expected = static_cast<std::uint32_t>(rgb[i][0] << 16 | rgb[i][1] << 8 | rgb[i][2]);
        EXPECT_EQ(GameColourTable()[i], expected);
    }
}

TEST(GameTextRuns, DrawsAsTheGameDraws) {
    struct Case {
        const char* what;
        std::string text;
        Runs runs;
    };
    // The expected colour is the low three bits of the byte after the caret: 'a' is 0x61 and gives
    // 1, red; 'g' is 0x67 and gives 7, white; 'H' is 0x48 and gives 0, black. The literals are
    // split after \xE9 and \x10 because the letter that follows is a hex digit and would be read
    // as part of the escape.
    const Case cases[] = {
        {"nothing", "", {}},
        {"white at first", "abc", {Text("abc", kWhite)}},
        {"codes change the colour and are not drawn", "^1ab^2c", {Text("ab", kRed), Text("c", kGreen)}},
        {"the same colour again keeps one run", "^1a^1b^9c", {Text("abc", kRed)}},
        {"letters wrap around", "^ax^gy^hz^Hw", {Text("x", kRed), Text("y", kWhite), Text("zw", kBlack)}},
        {"any byte after a caret is a code",
         "^!a^\xE9"
         "b^\x10"
         "c",
         {Text("ab", kRed), Text("c", kBlack)}},
        {"^^ draws one caret; the second may start a code",
         "a^^b^^1c",
         {Text("a^", kWhite), Text("^", kGreen), Text("c", kRed)}},
        {"a trailing caret is drawn", "ab^", {Text("ab^", kWhite)}},
        {"symbols one by one, in the colour of the moment",
         "\x01^1a\x1F\x1C^2\x09",
         {Symbol('\x01', kWhite), Text("a", kRed), Symbol('\x1F', kRed), Symbol('\x1C', kRed), Symbol('\x09', kGreen)}},
        {"a symbol splits a run; space and high bytes are text",
         "a \x05\xE9z",
         {Text("a ", kWhite), Symbol('\x05', kWhite), Text("\xE9z", kWhite)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs are compared whole, so text of one colour split into two runs fails, and so do
        // neighbouring symbols joined into one.
        EXPECT_EQ(GameTextRuns(c.text), c.runs);
    }
}

TEST(NamePreviewRuns, ShowTheNameAsTheServerLeavesIt) {
    struct Case {
        const char* what;
        std::string name;
        GameMode mode;
        Runs runs;
    };
    // The name is cleaned first and then drawn. In free-for-all ^8 is black like ^0 and is
    // removed, so c stays in the red of ^1. For a^^b the cleaning changes nothing, but the drawing
    // shows one caret and reads ^b as a colour code with no text after it, so a^ is all that is
    // seen.
    const Case cases[] = {
        {"free-for-all: colours as drawn, black gone",
         "^0a^1b^8c",
         GameMode::FreeForAll,
         {Text("a", kWhite), Text("bc", kRed)}},
        {"team games: no colours", "^0a^1b^8c\x01", GameMode::Team, {Text("abc", kWhite), Symbol('\x01', kWhite)}},
        {"the cleaning keeps ^^ and the drawing takes b for its colour",
         "a^^b",
         GameMode::FreeForAll,
         {Text("a^", kWhite)}},
        {"cut and trimmed", "  " + std::string(40, 'x'), GameMode::FreeForAll, {Text(std::string(35, 'x'), kWhite)}},
        {"nothing left", "^1", GameMode::Team, {Text("UnnamedPlayer", kWhite)}},
        // The name may never reach the server; the hint says so, and the
        // strip shows the cleaning of what was typed.
        {"a semicolon", "^1a;b", GameMode::FreeForAll, {Text("a;b", kRed)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The mode matters here because team games drop the colour codes before anything is drawn,
        // which leaves the text white.
        EXPECT_EQ(NamePreviewRuns(c.name, c.mode), c.runs);
    }
}

}  // namespace
}  // namespace sof2
