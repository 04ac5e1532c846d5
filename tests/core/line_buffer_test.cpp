// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "store/line_buffer.h"

namespace sof2 {
namespace {

using namespace std::string_literals;

// Copies each entry into a string of its own, so a test can check the bytes without leaning on
// LineBuffer's operator==.
std::vector<std::string> Entries(const LineBuffer& buffer) { return {buffer.begin(), buffer.end()}; }

TEST(LineBuffer, KeepsEveryByteOfEveryEntry) {
    // The s suffix keeps the whole of a\0b; a plain literal turned into a string would end at the
    // NUL, after one byte.
    LineBuffer buffer{"a\0b"s, "", "\x80\xFF"};
    buffer.push_back("\r\n\0"s);
    EXPECT_EQ(Entries(buffer), (std::vector<std::string>{"a\0b"s, "", "\x80\xFF", "\r\n\0"s}));
    EXPECT_EQ(buffer.size(), 4u);
    EXPECT_EQ(buffer.front(), "a\0b"s);
    EXPECT_EQ(buffer.back(), "\r\n\0"s);
}

TEST(LineBuffer, ReplaceChangesOnlyThatEntry) {
    LineBuffer buffer{"one", "two", "three"};
    // Entry 1 grows from 3 bytes to 25 while another entry stands behind it; entry 2 then shrinks
    // to nothing, yet still counts as an entry.
    buffer.Replace(1, "a longer line than before");
    buffer.Replace(2, "");
    EXPECT_EQ(buffer, (LineBuffer{"one", "a longer line than before", ""}));
}

// Growing the block moves it; a line taken from the buffer itself must still
// be copied whole.
TEST(LineBuffer, TakesItsOwnEntriesWhileGrowing) {
    LineBuffer buffer{std::string(100, 'x')};
    // One entry and 20 pushes make 21, so buffer[20] below is the last copy.
    for (int i = 0; i < 20; ++i) buffer.push_back(buffer[buffer.size() - 1]);
    buffer.Replace(0, buffer[20]);
    for (const auto line : buffer) EXPECT_EQ(line, std::string(100, 'x'));
    EXPECT_EQ(buffer.size(), 21u);
}

TEST(LineBuffer, EqualityComparesEntriesNotStorage) {
    LineBuffer replaced{"old", "b"};
    replaced.Replace(0, "a");
    EXPECT_EQ(replaced, (LineBuffer{"a", "b"}));
    EXPECT_NE(replaced, (LineBuffer{"a", "b", ""}));
    // Both sides hold the same bytes in a row, so equality has to heed where entries end; likewise
    // one empty entry is not an empty buffer.
    EXPECT_NE((LineBuffer{"ab"}), (LineBuffer{"a", "b"}));
    EXPECT_NE((LineBuffer{""}), LineBuffer{});
}

TEST(LineBuffer, ClearEmptiesIt) {
    LineBuffer buffer{"a", "b"};
    buffer.clear();
    EXPECT_TRUE(buffer.empty());
    buffer.push_back("c");
    EXPECT_EQ(buffer, LineBuffer{"c"});
}

TEST(LineBuffer, PrintsItsEntriesQuoted) {
    std::ostringstream out;
    out << LineBuffer{"a b", ""};
    EXPECT_EQ(out.str(), "{\"a b\", \"\"}");
}

}  // namespace
}  // namespace sof2
