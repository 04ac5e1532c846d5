// SPDX-License-Identifier: MIT
#include "forms/text_lines.h"

#include <gtest/gtest.h>

namespace sof2 {
namespace {

// Every character a pixel wide.
int Characters(const std::string& text) { return static_cast<int>(text.size()); }

// Characters measures one pixel a character, so a width here is a count of characters. At width
// 10, "set mp" takes 6 and "set mp name" would take 11, so the space before "name" turns into the
// line break.
TEST(BreakAtWords, BreaksAtTheSpaceBeforeTheWordThatPassesTheWidth) {
    // A word too wide for the area overruns its line instead of being split: "abcdefgh" keeps its
    // eight letters at width 4.
    const struct {
        const char* text;
        int width;
        const char* broken;
        const char* what;
    } cases[] = {
        {"set mp name", 11, "set mp name", "exactly as wide as the area"},
        {"set mp name", 10, "set mp\nname", "a pixel too wide"},
        {"set mp name", 5, "set\nmp\nname", "a word a line"},
        {"abcdefgh ij", 4, "abcdefgh\nij", "a word wider than a line stays whole"},
        {"as a name:\n - a b c", 5, "as a\nname:\n - a\nb c", "the text's own breaks stay"},
        {" abcdef", 3, " abcdef", "a leading space ends no line"},
        {"", 3, "", "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BreakAtWords(c.text, c.width, Characters), c.broken);
    }
}

}  // namespace
}  // namespace sof2
