// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binds/message_rules.h"

namespace sof2 {
namespace {

using enum MessageHint;

// The expected hints follow a fixed order by kind, not by position: in a//b;c" the comment comes
// first in the text and last in the list. The cut is judged on the part that is sent, up to the
// first semicolon or //. So gg; and 150 more bytes is 153 bytes long yet gets no Cut, as two bytes
// are sent.
TEST(CheckMessage, HintsOnlyWhatBitesTheBindLineOrTheServer) {
    struct Case {
        const char* what;
        std::string message;
        std::vector<MessageHint> hints;
    };
    const std::string x150(150, 'x');
    const Case cases[] = {
        {"plain text", "gg ^1all / well: ok", {}},
        {"a double quote", "say \"hi", {DoubleQuote}},
        {"a semicolon", "gg;wp", {Semicolon}},
        {"a comment", "see http://x", {Comment}},
        {"all three, in a fixed order", "a//b;c\"", {DoubleQuote, Semicolon, Comment}},
        {"150 bytes are sent whole", x150, {}},
        {"151 bytes are cut", x150 + "y", {Cut}},
        {"only what stands before a semicolon is sent", "gg;" + x150, {Semicolon}},
        {"only what stands before a comment is sent", x150 + "//", {Comment}},
        {"cut before a late comment", x150 + "y//", {Comment, Cut}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<MessageHint> kinds;
        for (const auto& hint : CheckMessage(c.message)) kinds.push_back(hint.kind);
        EXPECT_EQ(kinds, c.hints);
    }
}

TEST(CheckMessage, EachHintIsOneLine) {
    // The text is 168 bytes long, but only a"b stands before the semicolon, so no fourth hint
    // about the cut is expected.
    EXPECT_EQ(CheckMessage("a\"b;c//d" + std::string(160, 'e')),
              (std::vector<MessageHintLine>{
                  {DoubleQuote, "a double quote: the message cannot be bound, sof2mp.cfg cannot hold it"},
                  {Semicolon, "a semicolon ends the message: what follows runs as a console command"},
                  {Comment, "// ends the message: what follows is a comment"},
              }));
    // The number in the hint counts the bytes before the semicolon, 151, not the 152 of the whole
    // text.
    EXPECT_EQ(CheckMessage(std::string(151, 'e') + ";"),
              (std::vector<MessageHintLine>{
                  {Semicolon, "a semicolon ends the message: what follows runs as a console command"},
                  {Cut, "151 bytes: the server cuts messages at 150"},
              }));
}

}  // namespace
}  // namespace sof2
