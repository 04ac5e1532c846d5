// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "store/line_split.h"

namespace sof2 {
namespace {

struct SplitCase {
    const char* what;
    std::string bytes;
    LineBuffer lines;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// fields.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.what; }

class LineSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitTest, SplitsAtEveryTerminator) {
    LineBuffer buffer;
    AppendLines(buffer, GetParam().bytes);
    EXPECT_EQ(buffer, GetParam().lines) << GetParam().what;
}

using namespace std::string_literals;

// A terminator ends a line rather than parting two: a\r\nb\r\n gives two entries, with no empty
// third. CR LF counts as one end, but LF CR as two, so a\n\rb gives a, an empty line and b. Tests
// are named by index because GoogleTest does not take the spaces in the descriptions.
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

// The last entry gets its CR LF too, so no entries give an empty text while one empty entry gives
// \r\n, and the two stay distinct.
TEST(LineSplit, JoinEndsEveryEntryWithCrLf) {
    EXPECT_EQ(JoinLines({}), "");
    EXPECT_EQ(JoinLines({""}), "\r\n");
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

}  // namespace
}  // namespace sof2
