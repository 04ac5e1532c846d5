// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "forms/name_box.h"

namespace sof2 {
namespace {

// A symbol in the box is a glyph of its own, never a blank like a space.
TEST(NameBox, SymbolsShowAsTheirControlPictures) {
    std::string all;
    // NUL is left out; codes 1 to 31 each map to U+2400 plus the code, so 31 becomes U+241F.
    for (char code = 1; code <= 31; ++code) all += code;
    const std::string shown = ShownInNameBox("^1" + all + "x\xC3\xA9");
    // Lengths are in bytes: two for ^1 and three for each picture make 8. The tail below is 3 + 1
    // + 2 = 6.
    EXPECT_EQ(shown.substr(0, 8), "^1\u2401\u2402");
    EXPECT_EQ(shown.substr(shown.size() - 6), "\u241Fx\xC3\xA9");
    EXPECT_EQ(NameFromBox(shown), "^1" + all + "x\xC3\xA9");
    EXPECT_EQ(NameFromBox("\u2400\u2420\u2424 \xE2\x90"), "\u2400\u2420\u2424 \xE2\x90")
        << "the pictures of NUL and of the space stay, as does a cut one";
    EXPECT_EQ(ShownInNameBox("Bob"), "Bob");
}

TEST(NameBox, InsertGoesAtTheCaretOrBeforeTheSelection) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t caret;
        std::string code;
        std::string expected;
    };
    // The caret counts characters: 2 in the accented text means byte 4. A caret of 9 in a text of
    // two appends at the end. The literal split after \x01 keeps the c from being read as another
    // hex digit, which would give \x1C.
    const Case cases[] = {
        {"empty box, colour", "", 0, "^1", "^1"},
        {"empty box, symbol", "", 0, "\x1C", "\x1C"},
        {"caret in front", "abc", 0, "^7", "^7abc"},
        {"caret behind", "abc", 3, "^7", "abc^7"},
        {"caret inside", "abc", 2, "\x01",
         "ab\x01"
         "c"},
        {"codes already there stay", "^1x", 3, "^1", "^1x^1"},
        {"characters, not bytes", "\u00E9\u00E9x", 2, "^2", "\u00E9\u00E9^2x"},
        {"caret past the end", "ab", 9, "^3", "ab^3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InsertAtCaret(c.text, c.caret, c.code), c.expected);
    }
}

}  // namespace
}  // namespace sof2
