// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "name/name_hints.h"

namespace sof2 {
namespace {

using enum NameHint;
using Kinds = std::vector<NameHint>;

Kinds KindsOf(const NameCheck& rules) {
    Kinds kinds;
    // The order is kept, so comparing the result checks which hints come, in what order, and that
    // none is extra. Their wording is tested apart, in the last test of this file.
    for (const auto& hint : rules.hints) kinds.push_back(hint.kind);
    return kinds;
}

// The string constructor can repeat only a single character; this repeats longer parts such as ^^
// or ^1. Zero times gives an empty string.
std::string Repeat(std::string_view part, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += part;
    return out;
}

// Each name is cleaned twice, once as free-for-all games do it and once as team games do. There is
// one list of hints for both, so a hint can be there because of one kind of game alone.
TEST(CheckName, FollowsTheServersCleaningStepByStep) {
    struct Case {
        const char* what;
        std::string name;
        std::string freeForAll;
        std::string team;
        Kinds hints;
    };
    // These lengths lie just below the 35 byte limit, so a few bytes more decide whether a code, a
    // ^^ pair or a letter still fits.
    const std::string a32(32, 'a');
    const std::string a33(33, 'a');
    const std::string a34(34, 'a');
    const std::string a35(35, 'a');
    // Kept codes count two bytes and ^^ pairs count none. After 34 letters ^1 would need bytes 35
    // and 36, so free-for-all stops before it, while team games drop the code and x becomes byte
    // 35. After 34 letters ^^bc keeps b as byte 35 and cuts c, but the result is 37 bytes with the
    // pair, hence Cut and Spill together. Whether a name has text is settled before the trim: "^1
    // " stays ^1 in free-for-all, but in team games its spaces are leading ones and nothing
    // remains.
    const Case cases[] = {
        {"35 bytes fit", a35, a35, a35, {}},
        {"36 bytes: the last is cut", a35 + "b", a35, a35, {Cut}},
        {"black codes by digit and by wrapped letter", "^0a^8b^hc^Hd", "abcd", "abcd", {BlackCodes}},
        {"other codes stay in free-for-all only", "^1a^9b^ac^!d", "^1a^9b^ac^!d", "abcd", {}},
        {"^^ is kept in both kinds of game", "Kitty^^", "Kitty^^", "Kitty^^", {}},
        {"^^ is no code: the caret after it starts one", "a^^b^1c", "a^^b^1c", "a^^bc", {}},
        {"^^ takes no room in the count, but in the field", a35 + "^^", a35 + "^^", a35 + "^^", {Spill}},
        {"^^ takes no room, then the cut", a34 + "^^bc", a34 + "^^b", a34 + "^^b", {Cut, Spill}},
        {"^^ within 35 bytes counted with it", a33 + "^^", a33 + "^^", a33 + "^^", {}},
        {"^^ past 35 with the codes of free-for-all only", "^1" + a32 + "^^", "^1" + a32 + "^^", a32 + "^^", {Spill}},
        {"only ^^ pairs, past 35", Repeat("^^", 18), "UnnamedPlayer", "UnnamedPlayer", {Spill, Unnamed}},
        {"^^ and spaces: the spaces were text", "^^  ", "^^", "^^", {TrailingSpaces}},
        {"spaces: leading, past three in a row, trailing",
         "   a    b ",
         "a   b",
         "a   b",
         {LeadingSpaces, SpaceRun, TrailingSpaces}},
        {"colour codes do not end a run of spaces", "a ^1 ^2 ^3 ^4b", "a ^1 ^2 ^3^4b", "a   b", {SpaceRun}},
        {"trailing tabs go too, inner ones stay", "a\tb\t \t", "a\tb", "a\tb", {TrailingSpaces}},
        {"a trailing caret", "abc^", "abc", "abc", {TrailingCaret}},
        {"a lone caret", "^", "UnnamedPlayer", "UnnamedPlayer", {TrailingCaret, Unnamed}},
        {"only colour codes", "^1^2", "UnnamedPlayer", "UnnamedPlayer", {Unnamed}},
        {"only ^^", "^^", "UnnamedPlayer", "UnnamedPlayer", {Unnamed}},
        {"empty", "", "UnnamedPlayer", "UnnamedPlayer", {Unnamed}},
        {"only spaces", "    ", "UnnamedPlayer", "UnnamedPlayer", {LeadingSpaces, Unnamed}},
        // Whether the game refuses these or the server answers "badinfo" is
        // not known: the cleaning shown is that of the name as typed.
        {"a double quote", "a\"b", "a\"b", "a\"b", {DoubleQuote}},
        {"a semicolon", "a;b", "a;b", "a;b", {Semicolon}},
        {"a backslash", "a\\b", "a\\b", "a\\b", {Backslash}},
        {"symbols and high bytes pass", "\x01x\x1F\xE9", "\x01x\x1F\xE9", "\x01x\x1F\xE9", {}},
        {"a code is kept only whole: cut before it", a34 + "^1x", a34, a34 + "x", {Cut}},
        {"a code that fits, then the cut", a33 + "^1xy", a33 + "^1", a33 + "xy", {Cut}},
        {"skipped bytes take no room", "^0" + a35, a35, a35, {BlackCodes}},
        {"the cut comes before the trim", a33 + "  b", a33, a33, {Cut, TrailingSpaces}},
        {"spaces after a black code are leading", "^0 a", "a", "a", {BlackCodes, LeadingSpaces}},
        {"the trim takes a tab even right after a caret", "ab^\t", "ab^", "ab", {TrailingSpaces}},
        {"spaces count as text before the trim",
         "^1   ",
         "^1",
         "UnnamedPlayer",
         {LeadingSpaces, TrailingSpaces, Unnamed}},
        {"spaces after a first code lead in team games only",
         "^1 ^2",
         "^1 ^2",
         "UnnamedPlayer",
         {LeadingSpaces, Unnamed}},
        {"codes fill free-for-all before the text", Repeat("^1", 18) + "a", "UnnamedPlayer", "a", {Cut, Unnamed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NameCheck rules = CheckName(c.name);
        EXPECT_EQ(rules.freeForAll, c.freeForAll);
        EXPECT_EQ(rules.team, c.team);
        EXPECT_EQ(KindsOf(rules), c.hints);
        // ServerName must give the same strings as CheckName, or the hints would describe another
        // name than the one computed for the server.
        EXPECT_EQ(ServerName(c.name, GameMode::FreeForAll), c.freeForAll);
        EXPECT_EQ(ServerName(c.name, GameMode::Team), c.team);
    }
}

TEST(CheckName, CountsTheBytesAgainstTheServerAndTheNameBox) {
    struct Case {
        std::string name;
        bool pastNameBox;
        std::string countLine;
    };
    // The count is of the bytes typed, before any cleaning: sixteen ^1 codes count as 32 although
    // they leave no text, and 40 letters show as 40, not as the 35 that are kept. The name box
    // limit is inclusive: 32 bytes pass and 33 do not.
    const Case cases[] = {
        {"", false, "0 of 35 bytes"},
        {Repeat("^1", 16), false, "32 of 35 bytes"},
        {std::string(33, 'a'), true, "33 of 35 bytes: more than the in-game name box takes (32)"},
        {std::string(40, 'a'), true, "40 of 35 bytes: more than the in-game name box takes (32)"},
    };
    for (const auto& c : cases) {
        // These cases have no label of their own; the count line differs in each and serves to
        // name it.
        SCOPED_TRACE(c.countLine);
        const NameCheck rules = CheckName(c.name);
        EXPECT_EQ(rules.bytes, c.name.size());
        EXPECT_EQ(rules.pastNameBox, c.pastNameBox);
        EXPECT_EQ(rules.countLine, c.countLine);
    }
}

TEST(CheckName, EachHintIsOneLineSayingWhatHappens) {
    // The shared start of three expected lines. It stands alone when both kinds of game are left
    // without text, and gets an ending when just one of them is.
    const std::string unnamed = "no text is left: the server calls you UnnamedPlayer";
    struct Case {
        std::string name;
        std::vector<NameHintLine> hints;
    };
    // Hints follow a fixed order, not the order of typing: in the name that starts with ^0 the cut
    // is told first. The length in that line is the typed one, so ^0 and 37 letters read 39 bytes
    // although the black code takes no room. For 34 letters and ^^ the name is 36 bytes long, one
    // past the limit, yet nothing is cut and only the spill is told.
    const Case cases[] = {
        {"\"a;b\\ ",
         {{DoubleQuote, "a double quote: the name cannot be written, sof2mp.cfg cannot hold it"},
          {Semicolon, "a semicolon: the name will not reach the server as typed"},
          {Backslash, "a backslash: the name will not reach the server as typed"},
          {TrailingSpaces, "trailing spaces are dropped"}}},
        {std::string(34, 'a') + "^^",
         {{Spill,
           "the ^^ pairs take the name past 35 bytes: the server may spill its end into the next setting; keep it "
           "within 35 with them"}}},
        {"^0" + std::string(37, 'a'),
         {{Cut, "39 bytes: the server cuts the name at 35"}, {BlackCodes, "black colour codes are removed"}}},
        {"  a    b^",
         {{LeadingSpaces, "leading spaces are dropped"},
          {SpaceRun, "only three spaces in a row are kept"},
          {TrailingCaret, "a lone ^ at the end is dropped"}}},
        {"^1", {{Unnamed, unnamed}}},
        {"^1 ^2", {{LeadingSpaces, "leading spaces are dropped"}, {Unnamed, unnamed + " in team games"}}},
        {Repeat("^1", 18) + "a",
         {{Cut, "37 bytes: the server cuts the name at 35"}, {Unnamed, unnamed + " in free-for-all games"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the whole list checks kind, wording and order at once; a changed text in the
        // hints has to be changed here too.
        EXPECT_EQ(CheckName(c.name).hints, c.hints);
    }
}

}  // namespace
}  // namespace sof2
