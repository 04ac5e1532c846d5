// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "store/line_buffer.h"
#include "support/joined_lines.h"
#include "support/line_buffer_compare.h"

namespace sof2 {
namespace {

using namespace std::string_literals;

// Checks how LineBuffer stores lines that come from three sources: text read with AppendText,
// lines pushed one by one, and lines put in place of others. The tests build a buffer, change or
// visit it through a PatternSearch and a callback, then compare its entries. Where the stored
// bytes matter too, ForEachStretch shows which of them stayed as read, line ends included. A
// parameterised suite at the end covers how text is cut into lines.
std::vector<std::string> Entries(const LineBuffer& buffer) { return {buffer.begin(), buffer.end()}; }

TEST(LineBuffer, KeepsEveryByteOfEveryEntry) {
    // The s suffix keeps the byte after the NUL; a plain literal would be cut there when made into
    // a string.
    LineBuffer buffer{"a\0b"s, "", "\x80\xFF"};
    buffer.push_back("\r\n\0"s);
    EXPECT_EQ(Entries(buffer), (std::vector<std::string>{"a\0b"s, "", "\x80\xFF", "\r\n\0"s}));
    EXPECT_EQ(buffer.size(), 4u);
    EXPECT_EQ(buffer.front(), "a\0b"s);
    EXPECT_EQ(buffer.back(), "\r\n\0"s);
}

TEST(LineBuffer, ReplacingChangesOnlyTheChosenEntries) {
    LineBuffer buffer{"one", "two", "three"};
    // "one" has no t and is never offered. Returning "" for "three" leaves an empty line in its
    // place, whereas an empty optional would keep the line.
    buffer.ReplaceLinesHolding(PatternSearch("t"), [](std::string_view line) -> std::optional<std::string_view> {
        return line == "two" ? "a longer line than before" : "";
    });
    EXPECT_EQ(buffer, (LineBuffer{"one", "a longer line than before", ""}));
}

// Removing drops the chosen lines, read or pushed, and their ends with them;
// the bytes between stay as read.
TEST(LineBuffer, RemovingDropsOnlyTheChosenLines) {
    LineBuffer buffer;
    buffer.AppendText("keep\r\ngo\nkeep go\rgo");
    buffer.push_back("go pushed");
    buffer.push_back("kept pushed");
    // The pattern only picks candidates and the callback decides: "keep go" holds "go" but doesn't
    // start with it, so it stays.
    buffer.RemoveLinesHolding(PatternSearch("go"), [](std::string_view line) { return line.starts_with("go"); });
    EXPECT_EQ(buffer, (LineBuffer{"keep", "keep go", "kept pushed"}));
    std::string bytes;
    // The bar marks the end of each stretch. Dropping "go\n" splits the read text in two, and
    // "keep go" keeps its own lone CR.
    buffer.ForEachStretch([&](std::string_view stretch, bool) { bytes.append(stretch).append("|"); });
    EXPECT_EQ(bytes, "keep\r\n|keep go\r|kept pushed|");
}

// Growing the block moves it; a line taken from the buffer itself must still
// be copied whole.
TEST(LineBuffer, TakesItsOwnEntriesWhileGrowing) {
    LineBuffer buffer{std::string(100, 'x')};
    // The argument is a view into the buffer's own storage, which the push may have to move.
    // Twenty pushes after the first line make 21 entries, the last at index 20.
    for (int i = 0; i < 20; ++i) buffer.push_back(buffer[buffer.size() - 1]);
    buffer.AppendText("read\r\n");
    // The replacement is again a view into the buffer being changed. The line "read" stands at
    // index 21, so all 22 entries end up as the same 100 characters.
    buffer.ReplaceLinesHolding(PatternSearch("read"),
                               [&](std::string_view) -> std::optional<std::string_view> { return buffer[20]; });
    for (const auto line : buffer) EXPECT_EQ(line, std::string(100, 'x'));
    EXPECT_EQ(buffer.size(), 22u);
}

TEST(LineBuffer, EqualityComparesEntriesNotStorage) {
    LineBuffer replaced{"old", "b"};
    // Putting "a" where the longer "old" stood must give a buffer equal to one built with "a" from
    // the start.
    replaced.ReplaceLinesHolding(PatternSearch("old"),
                                 [](std::string_view) -> std::optional<std::string_view> { return "a"; });
    EXPECT_EQ(replaced, (LineBuffer{"a", "b"}));
    EXPECT_NE(replaced, (LineBuffer{"a", "b", ""}));
    // Both sides hold the same bytes in total, so only the line bounds tell them apart. Likewise,
    // one empty line is not the same as no lines.
    EXPECT_NE((LineBuffer{"ab"}), (LineBuffer{"a", "b"}));
    EXPECT_NE((LineBuffer{""}), LineBuffer{});
}

// Read text, pushed lines and lines put in place of others, in their order.
TEST(LineBuffer, ReadTextKeepsItsPlaceAmongPushedLines) {
    LineBuffer buffer{"first"};
    // "c" has no line end, yet what is pushed next must start a line of its own and not run on
    // from it.
    buffer.AppendText("a\r\nb\rc");
    buffer.push_back("pushed");
    // Empty text adds no line, while the leading LF in the next text ends an empty one, which
    // gives the "" between "pushed" and "d".
    buffer.AppendText("");
    buffer.AppendText("\nd\r\n");
    EXPECT_EQ(buffer, (LineBuffer{"first", "a", "b", "c", "pushed", "", "d"}));
    buffer.ReplaceLinesHolding(PatternSearch("b"),
                               [](std::string_view) -> std::optional<std::string_view> { return "B"; });
    // A push after a replacement must still land at the end, not beside the replaced line.
    buffer.push_back("last");
    EXPECT_EQ(buffer, (LineBuffer{"first", "a", "B", "c", "pushed", "", "d", "last"}));
}

TEST(LineBuffer, VisitsEveryLineHoldingThePatternOnce) {
    struct Case {
        const char* what;
        std::string pattern;
        std::string text;
        std::string pushed;
        std::vector<std::string> visited;
    };
    const std::string far(80, '.');
    // The last two cases use one pattern with CR LF inside it. In read text those bytes end a
    // line, so no line holds them; in a pushed line they are content, so the find counts.
    const Case cases[] = {
        {"several finds in one line, lines without any skipped",
         "say",
         "say say\r\nno\nxsay\rlast say",
         "",
         {"say say", "xsay", "last say"}},
        {"a long line and a short one after it", "say", far + "say" + far + "\r\nsay", "", {far + "say" + far, "say"}},
        {"a find across a line end is in no line", "y\r\nb", "say\r\nbind\r\nsay\r\nb", "", {}},
        {"in a pushed line, any byte may stand", "y\r\nb", "", "say\r\nbind", {"say\r\nbind"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineBuffer buffer;
        buffer.AppendText(c.text);
        // Pushing an empty string would add an empty line, so "" here means that nothing is
        // pushed.
        if (!c.pushed.empty()) buffer.push_back(c.pushed);
        std::vector<std::string> visited;
        buffer.ForEachLineHolding(PatternSearch(c.pattern), [&](std::string_view line) { visited.emplace_back(line); });
        EXPECT_EQ(visited, c.visited);
    }
}

TEST(LineBuffer, ReplacesTheChosenLinesAndKeepsTheRestAsRead) {
    LineBuffer buffer;
    buffer.AppendText("keep\r\nname a\nname b\rkeep too\r\nname c");
    buffer.push_back("name d");
    std::vector<std::string> offered;
    buffer.ReplaceLinesHolding(PatternSearch("name"), [&](std::string_view line) -> std::optional<std::string_view> {
        offered.emplace_back(line);
        // An empty optional leaves the line as read, so "name b" keeps its lone CR.
        if (line == "name b") return std::nullopt;
        return "new";
    });
    EXPECT_EQ(offered, (std::vector<std::string>{"name a", "name b", "name c", "name d"}));
    EXPECT_EQ(buffer, (LineBuffer{"keep", "new", "name b", "keep too", "new", "new"}));

    // What was kept is still the bytes as read, ends and all.
    std::vector<std::pair<std::string, bool>> stretches;
    // The flag is true for bytes as read and false for replaced or pushed lines. "name b" and
    // "keep too" lie next to each other in the read text, so they come as one stretch.
    buffer.ForEachStretch([&](std::string_view bytes, bool text) { stretches.emplace_back(bytes, text); });
    EXPECT_EQ(stretches,
              (std::vector<std::pair<std::string, bool>>{
                  {"keep\r\n", true}, {"new", false}, {"name b\rkeep too\r\n", true}, {"new", false}, {"new", false}}));
}

TEST(LineBuffer, AFailedExpectationShowsItsEntriesQuoted) {
    EXPECT_EQ(testing::PrintToString(LineBuffer{"a b", ""}), "{\"a b\", \"\"}");
}

// The lines AppendText makes of a file's bytes: any CR LF, lone CR or lone
// LF ends one, and every other byte stays.
struct SplitCase {
    const char* what;
    std::string bytes;
    LineBuffer lines;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name for the parameter.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.what; }

class LineSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitTest, SplitsAtEveryTerminator) {
    LineBuffer buffer;
    test::AppendLines(buffer, GetParam().bytes);
    EXPECT_EQ(buffer, GetParam().lines) << GetParam().what;
}

// Test names may hold only letters, digits and underscores, so the index is used instead of the
// descriptions with their spaces. In "a\n\rb" the LF ends "a" and the CR ends an empty line,
// giving three lines; only CR followed by LF counts as one end.
INSTANTIATE_TEST_SUITE_P(
    Terminators, LineSplitTest,
    ::testing::Values(SplitCase{"empty file", "", {}}, SplitCase{"CR LF lines", "a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"last line without terminator", "a\r\nb", {"a", "b"}},
                      SplitCase{"lone CR", "a\rb\r", {"a", "b"}}, SplitCase{"lone LF", "a\nb\n", {"a", "b"}},
                      SplitCase{"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
                      SplitCase{"empty lines stay", "\r\n\r\na\r\n\r\n", {"", "", "a", ""}},
                      SplitCase{"only a terminator", "\r\n", {""}}, SplitCase{"CR at the very end", "a\r", {"a"}},
                      SplitCase{"mixed ends", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                      SplitCase{"NUL and controls stay", "a\0b\x01\x1F\tc\r\n"s, {"a\0b\x01\x1F\tc"s}},
                      SplitCase{"high bytes stay", "\x80\xFF\x9D\r\n", {"\x80\xFF\x9D"}}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

}  // namespace
}  // namespace sof2
