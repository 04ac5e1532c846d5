// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "name/name_scan.h"

namespace sof2 {
namespace {

TEST(NameScan, LastMatchWinsAndTheCutIsFixed) {
    struct Case {
        const char* what;
        LineBuffer lines;
        std::optional<std::string> name;
    };
    // The cut skips the search text, "seta name " with its space, and one character more, whatever
    // that is: seta name Foo gives oo. Quotes further on are dropped, but the text behind them is
    // kept.
    const Case cases[] = {
        {"quoted name", {"seta name \"^1Foo\""}, "^1Foo"},
        {"the later line decides", {"seta name \"A\"", "x", "seta name \"B\""}, "B"},
        {"text after the quote stays", {"seta name \"Foo\" // bar"}, "Foo // bar"},
        {"no quotes loses the first letter", {"seta name Foo"}, "oo"},
        {"after other text", {"xyz seta name \"Foo\""}, "Foo"},
        {"other letter case", {"Seta name \"Foo\""}, std::nullopt},
        {"ends after the search text", {"seta name "}, ""},
        {"ends after the quote", {"seta name \""}, ""},
        {"two in one line, the last decides", {"seta name \"A\" seta name \"B\""}, "B"},
        {"controls stay", {"seta name \"\x01^7\x1F\""}, "\x01^7\x1F"},
        {"nothing matches", {"seta sv_hostname \"x\"", ""}, std::nullopt},
        {"no lines", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty name and no name differ: a line that ends right after the search text gives "",
        // while no match at all gives nullopt.
        EXPECT_EQ(ScanName(c.lines), c.name);
    }
}

}  // namespace
}  // namespace sof2
