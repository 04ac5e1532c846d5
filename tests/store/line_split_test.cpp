// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/joined_lines.h"
#include "support/line_buffer_compare.h"

namespace sof2 {
namespace {

// Checks how raw file bytes become LineBuffer entries and how those entries become bytes again for
// a save. The table-driven test passes each SplitCase through AppendLines and compares the
// entries, while the two plain tests go the other way, through JoinLines and JoinedLineParts. On
// reading, CR LF, a lone CR and a lone LF each end a line; on joining, every entry is followed by
// CR LF.
struct SplitCase {
    const char* what;
    std::string bytes;
    LineBuffer lines;
};

void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.what; }

class LineSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitTest, SplitsAtEveryTerminator) {
    LineBuffer buffer;
    test::AppendLines(buffer, GetParam().bytes);
    EXPECT_EQ(buffer, GetParam().lines) << GetParam().what;
}

using namespace std::string_literals;

// A terminator ends a line and does not separate two: "\r\n\r\na\r\n\r\n" has four ends and gives
// four entries, with no fifth after the last. The NUL case needs the s suffix, since a plain
// literal would be cut at its first zero byte.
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

TEST(LineSplit, JoinEndsEveryEntryWithCrLf) {
    EXPECT_EQ(test::JoinLines({}), "");
    EXPECT_EQ(test::JoinLines({""}), "\r\n");
    EXPECT_EQ(test::JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

// A long read text already in CR LF form goes to the file where it lies;
// only the rest is made for the save.
TEST(LineSplit, LongTextInCrLfFormIsWrittenWhereItLies) {
    // Whole lines of 18 bytes are added until 5000 is reached, which gives 278 lines and 5004
    // bytes.
    std::string lines;
    while (lines.size() < 5000) lines += "seta cg_fov \"90\"\r\n";
    struct Case {
        const char* what;
        std::string text;
        std::size_t inPlace;  // bytes written from the text itself
        std::string made;
    };
    // A single lone LF puts the whole text into made, including the CR LF lines around it, so
    // inPlace is 0 there.
    const Case cases[] = {
        {"whole lines", lines, lines.size(), ""},
        {"a last line without an end", lines + "last", lines.size(), "last\r\n"},
        {"a lone LF anywhere", lines + "a\nb\r\n" + lines, 0, lines + "a\r\nb\r\n" + lines},
        {"a short text", "a\r\n", 0, "a\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineBuffer buffer;
        buffer.AppendText(c.text);
        const char* read = nullptr;
        buffer.ForEachStretch([&](std::string_view bytes, bool) { read = bytes.data(); });
        std::string made;
        const auto parts = JoinedLineParts(buffer, made);
        EXPECT_EQ(made, c.made);
        ASSERT_EQ(parts.size(), (c.inPlace > 0) + !c.made.empty());
        if (c.inPlace > 0) {
            EXPECT_EQ(parts.front(), std::string_view(read, c.inPlace));
        }
        if (!c.made.empty()) {
            EXPECT_EQ(parts.back(), made);
        }
    }
}

}  // namespace
}  // namespace sof2
