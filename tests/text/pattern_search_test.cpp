// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "text/ansi_lower.h"
#include "text/pattern_search.h"

namespace sof2 {
namespace {

constexpr auto npos = std::string::npos;

// A text of that length, all 'x', holding the pattern at each place given.
std::string TextWith(std::size_t length, const std::string& pattern, std::initializer_list<std::size_t> places) {
    std::string text(length, 'x');
    for (const std::size_t place : places) text.replace(place, pattern.size(), pattern);
    return text;
}

// Places are looked at in blocks of 64 and the last few one by one; a find
// must not depend on where it falls.
TEST(PatternSearch, FindsTheFirstPlaceWhereverItFalls) {
    const std::string name = "seta name ";
    struct Case {
        const char* what;
        std::string text;
        std::size_t from;
        std::size_t found;
    };
    const Case cases[] = {
        {"at the start", TextWith(200, name, {0}), 0, 0},
        {"last place of the first block", TextWith(200, name, {63}), 0, 63},
        {"first place of the second block", TextWith(200, name, {64}), 0, 64},
        {"across two blocks, the first of two", TextWith(300, name, {120, 250}), 0, 120},
        {"the second of two, searched from past the first", TextWith(300, name, {120, 250}), 121, 250},
        {"the very end of a long text", TextWith(200, name, {190}), 0, 190},
        {"the very end of a short text", TextWith(12, name, {2}), 0, 2},
        {"the text is the pattern", name, 0, 0},
        {"from past the last place", name, 1, npos},
        {"from beyond the text", name, 11, npos},
        {"nowhere", std::string(500, 'x'), 0, npos},
        {"shorter than the pattern", "seta", 0, npos},
        {"all but the last byte, many times", std::string(300, 's') + "seta name", 0, npos},
    };
    const PatternSearch search(name);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(search.Find(c.text, c.from), c.found);
    }
}

TEST(PatternSearch, ExactSearchComparesEveryByte) {
    const std::string nulls("a\0\xFF", 3);
    const std::string text = std::string(70, 'a') + std::string("a\0\xFE", 3) + nulls;
    EXPECT_EQ(PatternSearch(nulls).Find(text), 73u);
    EXPECT_EQ(PatternSearch("SAY").Find("bind x \"say hi\""), npos);
    EXPECT_EQ(PatternSearch("").Find("abc"), npos);
}

// Through a table, a place holds the pattern when its bytes map to it, even
// where bytes other than the two cases of a letter map to the same.
TEST(PatternSearch, ThroughATableFindsWhatTheTableMapsToThePattern) {
    const auto& lower = AnsiLowerTable();
    // A table of another code page: a dotted capital I lowers to i, and I to
    // a dotless i.
    auto dotted = lower;
    dotted[static_cast<unsigned char>('I')] = '\xFD';
    dotted[0xDD] = 'i';
    struct Case {
        const char* what;
        const std::array<char, 256>& table;
        std::string pattern;  // as the table maps it
        std::string text;
        std::size_t found;
    };
    const std::string far(100, '.');
    const Case cases[] = {
        {"ASCII letters in any case", lower, "bind kp_5", far + "BiNd Kp_5", 100},
        {"S caron, whose two cases differ in more than one bit", lower, "bind \x9a", far + "bind \x8a", 100},
        {"Y diaeresis likewise", lower, "bind \xff", far + "BIND \x9f", 100},
        {"a multiplication sign is no capital", lower, "bind \xf7", far + "bind \xd7", npos},
        {"another byte lowers to i", dotted, "bind i", far + "bind \xdd", 100},
        {"I is no longer a capital i", dotted, "bind i", far + "bind I", npos},
        {"and lowers to the dotless i", dotted, "bind \xfd", far + "bind I", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PatternSearch(c.pattern, c.table).Find(c.text), c.found);
    }
}

}  // namespace
}  // namespace sof2
