// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/joined_lines.h"
#include "support/line_buffer_compare.h"

namespace sof2 {
namespace {

TEST(LineJoin, JoinEndsEveryEntryWithCrLf) {
    EXPECT_EQ(test::JoinLines({}), "");
    EXPECT_EQ(test::JoinLines({""}), "\r\n");
    EXPECT_EQ(test::JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

// A long read text already in CR LF form goes to the file where it lies;
// only the rest is made for the save.
TEST(LineJoin, LongTextInCrLfFormIsWrittenWhereItLies) {
    std::string lines;
    while (lines.size() < 5000) lines += "seta cg_fov \"90\"\r\n";
    struct Case {
        const char* what;
        std::string text;
        std::size_t inPlace;  // bytes written from the text itself
        std::string made;
    };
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
