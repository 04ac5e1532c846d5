// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "store/line_ends.h"

namespace sof2 {
namespace {

using namespace std::string_literals;

// The walks look at eight bytes a step: an end just inside or just beyond a
// step must count the same.
TEST(LineEnds, LineEndAndStartFindTheNearestEnd) {
    // Both functions start at the same position, at. LineEnd looks forward as far as the text's
    // end; LineStart looks back no further than from.
    struct Case {
        const char* what;
        std::string text;
        std::size_t from;
        std::size_t at;
        std::size_t end;
        std::size_t start;
    };
    const std::string twenty(20, 'x');
    // In "ab\rcd\ref" the CRs are at 2 and 5, so from 4 the line ends at 5 and starts at 3, just
    // past the earlier CR. With from at 3, the LF at 1 is out of reach and the start is 3, not 2.
    // Bytes 0x8d and 0x8a are CR and LF with the top bit set, so a comparison ignoring that bit
    // would stop too early.
    const Case cases[] = {
        {"CR in the first step both ways", "ab\rcd\ref", 0, 4, 5, 3},
        {"LF in the first step both ways", "ab\ncd\nef", 0, 4, 5, 3},
        {"ends beyond a step", "a\r\n" + twenty + "\nb", 0, 10, 23, 3},
        {"an end exactly eight bytes away", "\n" + std::string(8, 'x') + "\r", 0, 1, 9, 1},
        {"no end: the text's end and from", twenty, 0, 10, 20, 0},
        {"no looking back past from", "a\nbc" + twenty, 3, 20, 24, 3},
        {"at an end", "ab\r\ncd", 0, 2, 2, 0},
        {"at the text's end", "ab\ncd", 0, 5, 5, 3},
        {"NUL and high bytes are no ends", "\0\x8d\x8a\r"s + twenty, 0, 0, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LineEnd(c.text, c.at), c.end);
        EXPECT_EQ(LineStart(c.text, c.from, c.at), c.start);
    }
}

TEST(LineEnds, NextLineStartPassesOneEnd) {
    // Here end is where a line stops, as LineEnd gives it. CR LF is passed as a pair, 1 to 3, but
    // LF CR only by its LF. With no end left, the result stays at the text's size.
    struct Case {
        const char* what;
        std::string text;
        std::size_t end;
        std::size_t next;
    };
    const Case cases[] = {
        {"CR LF", "a\r\nb", 1, 3},        {"lone CR", "a\rb", 1, 2},      {"lone LF", "a\nb", 1, 2},
        {"LF CR is two", "a\n\rb", 1, 2}, {"CR at the end", "a\r", 1, 2}, {"no end left", "ab", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NextLineStart(c.text, c.end), c.next);
    }
}

TEST(LineEnds, SplitterGivesTheLinesAsLoaded) {
    // The splitter holds a view: the text must outlive it.
    const std::string text = "a\r\n\rb\nc\n\r\nd"s + std::string("\0e", 2);
    LineSplitter split(text);
    std::vector<std::string> lines;
    // Next returns false once the text is used up, which ends the loop. The last line has no end
    // and is still given.
    for (std::string_view line; split.Next(line);) lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b", "c", "", "d\0e"s}));
}

TEST(LineEnds, CrLfFormIsEveryLineEndedByCrLf) {
    struct Case {
        const char* what;
        std::string text;
        bool inForm;
    };
    const std::string lines = "seta a 1\r\n\r\nbind x y\r\n";
    // Each round adds 22 bytes, so the long text is 4400 bytes and the lone LF has valid lines far
    // before and after it.
    std::string longLines;
    for (int i = 0; i < 200; ++i) longLines += lines;
    // Empty text passes because it has no line that could break the rule. In "a\r\r\n" the first
    // CR is not followed by LF, so the valid pair after it does not help.
    const Case cases[] = {
        {"nothing", "", true},
        {"CR LF lines and an empty one", lines, true},
        {"a last line without an end", lines + "x", false},
        {"a lone LF", "a\nb\r\n", false},
        {"a lone CR", "a\rb\r\n", false},
        {"a CR at the end", "a\r", false},
        {"an LF first", "\n\r\n", false},
        {"CR CR LF", "a\r\r\n", false},
        {"LF CR", "a\n\r\n", false},
        {"a lone LF deep in a long text", longLines + "a\nb\r\n" + longLines, false},
        {"a long text", longLines, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InCrLfForm(c.text), c.inForm);
    }
}

TEST(LineEnds, AppendInCrLfFormEndsEveryLineWithCrLf) {
    // Existing content shows that the function adds to the string and does not overwrite it.
    std::string out = "kept\r\n";
    // The CR LF after "c" must not be doubled, the bare LF becomes an empty line, and "d" gains an
    // end it did not have.
    AppendInCrLfForm(out, "a\rb\nc\r\n\nd");
    EXPECT_EQ(out, "kept\r\na\r\nb\r\nc\r\n\r\nd\r\n");
}

}  // namespace
}  // namespace sof2
