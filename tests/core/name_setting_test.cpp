// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "name/name_scan.h"
#include "name/set_name.h"

namespace sof2 {
namespace {

// The start-up scan and the set-name pass must agree on which lines set the
// name, or the name shown at start is not the one the next save keeps.
TEST(NameSetting, ScanAndSetPassAgreeOnQuotes) {
    struct Case {
        const char* what;
        std::string line;
        std::optional<std::string> scanned;  // none: the line does not set the name
    };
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
        const LineBuffer expected{c.scanned ? std::string_view("seta name \"N\"") : std::string_view(c.line)};
        EXPECT_EQ(SetNamePass({c.line}, "N"), expected);
    }
}

TEST(NameSetting, ARenamingBindAfterTheNameDoesNotDecide) {
    const LineBuffer lines{"seta name \"Alice\"", "bind F9 \"seta name Bob\""};
    EXPECT_EQ(ScanName(lines), "Alice");
    EXPECT_EQ(SetNamePass(lines, "Carol^1"), (LineBuffer{"seta name \"Carol^1\"", "bind F9 \"seta name Bob\""}));
}

}  // namespace
}  // namespace sof2
