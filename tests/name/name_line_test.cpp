// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "name/name_line.h"
#include "name/set_name.h"
#include "support/line_buffer_compare.h"

namespace sof2 {
namespace {

// The start-up scan and the set-name pass must agree on which lines set the
// name, or the name shown at start is not the one the next save keeps.
TEST(NameLine, ScanAndSetPassAgreeOnQuotes) {
    struct Case {
        const char* what;
        std::string line;
        std::optional<std::string> scanned;  // none: the line does not set the name
    };
    // A match counts when an even number of quotes stands before it. In alias a "x" "seta name C"
    // there are three, so it is inside; in "a" seta name "D" "b" there are two, so it is outside.
    // The name then runs to the end of the line with its quotes taken out, which is why "A" "x"
    // gives A x.
    const Case cases[] = {
        {"plain", "seta name \"Alice\"", "Alice"},
        {"after other text", "xyz seta name \"Foo\"", "Foo"},
        {"a closed quote before", "bind F1 \"say hi\"; seta name \"B\"", "B"},
        {"quotes after", "seta name \"A\" \"x\"", "A x"},
        {"around the match", "bind F9 \"seta name Bob\"", std::nullopt},
        {"inside the second of two quoted strings", "alias a \"x\" \"seta name C\"", std::nullopt},
        {"between two quoted strings", "\"a\" seta name \"D\" \"b\"", "D b"},
        {"after an unclosed quote", "say \"hi seta name E", std::nullopt},
        {"after three quotes", "\"\" \" seta name F", std::nullopt},
        {"inside, then outside: the outside one", "bind F1 \"seta name A\"; seta name \"B\"", "B"},
        {"outside, then inside: the cut runs on", "seta name \"A\"; bind F1 \"seta name B\"", "A; bind F1 seta name B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScanName({c.line}), c.scanned);
        // A line that does not set the name stays, and the name line is added.
        const LineBuffer expected = c.scanned ? LineBuffer{"seta name \"N\""} : LineBuffer{c.line, "seta name \"N\""};
        // The pass replaces the whole line, so whatever stood around the match is gone and the
        // name line alone is expected.
        EXPECT_EQ(SetNamePass({c.line}, "N").lines, expected);
    }
}

TEST(NameLine, ARenamingBindAfterTheNameDoesNotDecide) {
    const LineBuffer lines{"seta name \"Alice\"", "bind F9 \"seta name Bob\""};
    // The bind is the later line, but its match lies inside quotes, so the earlier name still
    // decides.
    EXPECT_EQ(ScanName(lines), "Alice");
    // The pass must leave the bind as it is; replacing it as well would lose the player's key.
    EXPECT_EQ(SetNamePass(lines, "Carol^1").lines, (LineBuffer{"seta name \"Carol^1\"", "bind F9 \"seta name Bob\""}));
}

TEST(NameLine, LastMatchWinsAndTheCutIsFixed) {
    struct Case {
        const char* what;
        LineBuffer lines;
        std::optional<std::string> name;
    };
    // The cut skips one character after the search text, normally the opening quote: seta name Foo
    // therefore gives oo. A line that ends there sets an empty name, which is not the same as no
    // name at all. The search is exact in letter case, so Seta does not match.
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
        // With several matches outside quotes the last one decides, across lines as well as within
        // one line.
        EXPECT_EQ(ScanName(c.lines), c.name);
    }
}

}  // namespace
}  // namespace sof2
