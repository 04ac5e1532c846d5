// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "text/strip_all.h"

namespace sof2 {
namespace {

TEST(StripAll, RemovesEveryOccurrenceAndKeepsTheRest) {
    struct Case {
        std::string text, pattern, expected;
    };
    const Case cases[] = {
        {"\"Foo\"", "\"", "Foo"},
        {"Foo", "\"", "Foo"},
        {"", "\"", ""},
        {"\"\"\"", "\"", ""},
        {"a\"b\x01\"c", "\"",
         "ab\x01"
         "c"},
        // Longer patterns drop only the first character of each match.
        {"abcabc", "bc", "acac"},
        {"xab", "abc", "xab"},
        {"aaa", "aa", "a"},
        {"a\"", "a\"", "\""},
        // Every position matches an empty pattern.
        {"abc", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " / " << c.pattern);
        EXPECT_EQ(StripAll(c.text, c.pattern), c.expected);
    }
}

TEST(StripAll, LeavesItsArgumentAlone) {
    const std::string text = "\"x\"";
    StripAll(text, "\"");
    EXPECT_EQ(text, "\"x\"");
}

}  // namespace
}  // namespace sof2
