// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/boxes.h"
#include "forms/control_names.h"
#include "forms/window_layouts.h"

namespace sof2 {
namespace {

// Turns the pointers into names, so that an order can be compared with a plain list and a failure
// prints something readable.
std::vector<std::string> Names(const std::vector<const Control*>& controls) {
    std::vector<std::string> names;
    for (const Control* control : controls) names.push_back(control->name);
    return names;
}

// Boxes come out of the table bottom row first, every other kind left out,
// so that the toolkit puts the front-most on top.
TEST(BoxesBackToFront, TakesTheTablesBoxesFromTheBackRowUp) {
    // Three boxes are mixed with four controls of other kinds. List boxes and text boxes both
    // count as boxes; a GameText strip does not.
    FormLayout layout;
    for (const auto& [name, kind] : std::vector<std::pair<std::string, Kind>>{{"front", Kind::ListBox},
                                                                              {"label", Kind::Label},
                                                                              {"middle", Kind::TextBox},
                                                                              {"picture", Kind::Picture},
                                                                              {"strip", Kind::GameText},
                                                                              {"back", Kind::TextBox},
                                                                              {"panel", Kind::Shape}}) {
        // A new Control for each row keeps the members that are not set here at their defaults.
        Control control;
        control.name = name;
        control.kind = kind;
        layout.controls.push_back(control);
    }
    EXPECT_EQ(Names(BoxesBackToFront(layout)), (std::vector<std::string>{"back", "middle", "front"}));
    EXPECT_TRUE(BoxesBackToFront(LoadUpLayout()).empty());
    // The layout is a temporary, and the result points into it. Names copies the strings within
    // the same expression, while the layout still exists; keeping the pointers for a later line
    // would leave them dangling.
    EXPECT_EQ(Names(BoxesBackToFront(ViewBindsLayout())),
              (std::vector<std::string>{std::string(kNameKeysBox.name), std::string(kGlobalMessagesBox.name),
                                        std::string(kTeamMessagesBox.name)}));
}

TEST(FoundBox, AMissingBoxThrowsAFoundOneComesBack) {
    // An int serves as the box because only its address matters here.
    int box = 0;
    EXPECT_EQ(FoundBox(&box, kNameBox), &box);
    // The cast gives the null a pointer type, which a bare nullptr would not.
    EXPECT_THROW(FoundBox(static_cast<int*>(nullptr), kNameBox), std::logic_error);
}

// A character beyond U+FFFF takes two UTF-16 units but counts once: "a" followed by two such
// characters is five units and three characters. Control codes count like letters.
TEST(CharactersIn, CountsCharactersNotUtf16Units) {
    const struct {
        std::u16string text;
        std::size_t characters;
    } cases[] = {
        {u"", 0},
        {u"abc", 3},
        {u"\x01\x1C\x1F", 3},
        {u"\U0001F600ab", 3},
        {u"a\U0001F600\U0001F601", 3},
        {std::u16string(1, u'\xD83D'), 1},  // a caret inside a pair: the half in front counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(CharactersIn(std::span<const char16_t>(c.text)), c.characters);
        // The same units are counted again as plain 16-bit integers, so both element types have to
        // give the same result.
        const std::vector<std::uint16_t> units(c.text.begin(), c.text.end());
        EXPECT_EQ(CharactersIn(std::span<const std::uint16_t>(units)), c.characters) << "any 16-bit unit";
    }
}

}  // namespace
}  // namespace sof2
