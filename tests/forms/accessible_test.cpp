// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forms/accessible.h"
#include "forms/palettes.h"
#include "forms/window_layouts.h"

namespace sof2 {
namespace {

using Read = std::vector<std::pair<Role, std::string>>;

// Flattens a layout into role and name pairs in the order AccessibleControls gives them, so one
// comparison checks the order, the roles and the names together. A control left out or read twice
// fails the comparison as well. The names are copied, so the result outlives the layout.
Read ReadOut(const FormLayout& layout) {
    Read read;
    for (const Control* control : AccessibleControls(layout))
        read.emplace_back(RoleOf(*control), AccessibleName(layout, *control));
    return read;
}

constexpr Role kButton = Role::Button, kText = Role::StaticText;

// The expected lists pin the reading order too. A list or text box has no words of its own and is
// named by its caption, which is why the same words stand in a list twice: "favourite names" first
// as text, then as the name of the list.
TEST(Accessible, EachWindowReadsItsControlsOnceWithoutTwinsOrColons) {
    const struct {
        WindowId window;
        Read read;
    } cases[] = {
        {WindowId::LoadUp, {{kText, "status: searching for SOF2"}}},
        {WindowId::ViewBinds,
         {{kText, "global message"},
          {kText, "team message"},
          {Role::List, "global message"},
          {Role::List, "team message"},
          {kText, "keys that change the name"},
          {Role::List, "keys that change the name"},
          {kButton, "remove picked message"},
          {kButton, "close"}}},
        {WindowId::BindValues, {{Role::TextBox, "key names"}, {kButton, "minimise"}, {kButton, "close"}}},
        {WindowId::Chooser,
         {{kText, "SOF2 is installed more than once. Which installation shall be used?"},
          {Role::List, "SOF2 is installed more than once. Which installation shall be used?"},
          {kButton, "use this one"},
          {kButton, "close"}}},
        {WindowId::Favourites,
         {{kText, "favourite names"},
          {Role::List, "favourite names"},
          {kText, "pick a name"},
          {kButton, "keep the name box's"},
          {kButton, "into the name box"},
          {kButton, "remove"},
          {kButton, "up"},
          {kButton, "down"},
          {kButton, "put on a key"},
          {kButton, "one key for all"},
          {kButton, "close"}}},
    };
    for (const auto& c : cases) {
        // The layout is kept in a local because ReadOut works on pointers to the controls inside
        // it.
        const FormLayout layout = LayoutOf(c.window);
        SCOPED_TRACE(layout.name);
        EXPECT_EQ(ReadOut(layout), c.read);
    }
}

// The sum checked first is three texts, then five for the text box and its four buttons, then both
// palettes, then the two frame buttons. One of the three texts is the symbols' caption, which is
// read before the colours, so eight entries come ahead of the first swatch and index 8 is where
// the swatches begin.
TEST(Accessible, MainReadsItsTextsAndButtonsThenItsPalettesByNameAndCode) {
    const Read read = ReadOut(MainLayout());
    const std::size_t swatches = ColourPalette().size();
    const std::size_t symbols = SymbolPalette().size();
    // Stops the test on a wrong count, since the iterator range and the indexes below would
    // otherwise run past the end.
    ASSERT_EQ(read.size(), 3u + 5u + swatches + symbols + 2u);
    // Nine entries are compared: the eight fixed ones and the first swatch, which shows where the
    // palette starts.
    EXPECT_EQ(Read(read.begin(), read.begin() + 9), (Read{{kText, "colors: click to add"},
                                                          {kText, "mp name / message"},
                                                          {Role::TextBox, "mp name / message"},
                                                          {kButton, "set mp name"},
                                                          {kButton, "clear"},
                                                          {kButton, "bind message"},
                                                          {kButton, "view all binded messages"},
                                                          {kText, "symbols: click to add"},
                                                          {kButton, "^w: the game draws it white"}}));
    // The swatches stand three to a row, so nine of them fill the first three rows and offset 9
    // opens the fourth.
    EXPECT_EQ(read[8 + 9].second, "^1: the game draws it red") << "the fourth row's first swatch";
    // The first symbol follows directly on the last swatch: with 27 swatches it is entry 35.
    EXPECT_EQ(read[8 + swatches], (std::pair{kButton, std::string("digit 1 in a ring, code 28")}));
    EXPECT_EQ(read[8 + swatches + symbols - 1].second, "outlined arrow up, code 1");
    EXPECT_EQ(read[read.size() - 2], (std::pair{kButton, std::string("minimise")}));
    EXPECT_EQ(read.back(), (std::pair{kButton, std::string("exit")}));
}

// Each swatch is named by the colour the game draws for its code, worked out
// by hand from GAME.md's table ((c - '0') & 7), which is not always the
// colour of its picture: the green "^i" draws red, the black "^w" white.
TEST(Accessible, ASwatchIsNamedByTheColourTheGameDraws) {
    // Row by row, as the palette lists them: ^w ^i ^f, ^7 ^k ^g, ^& ^y ^i, ...
    const char* const drawn[] = {"white", "red",   "magenta", "white", "yellow", "white",   "magenta",
                                 "red",   "red",   "red",     "cyan",  "blue",   "magenta", "magenta",
                                 "green", "black", "white",   "cyan",  "yellow", "cyan",    "green",
                                 "blue",  "red",   "cyan",    "cyan",  "green",  "cyan"};
    // Worked through: 'w' is 119, and 119 - 48 = 71, whose low three bits are 7, white. 'i' is
    // 105, which gives 57 and then 1, red. '&' is 38, below '0', so the difference is -10; its low
    // three bits in two's complement are 6, magenta.
    const auto& swatches = ColourPalette();
    // The loop indexes both tables with one counter, so a palette that grows or shrinks must stop
    // here, not read past the hand-made list.
    ASSERT_EQ(std::size(drawn), swatches.size());
    for (std::size_t i = 0; i < swatches.size(); ++i)
        EXPECT_EQ(EntryName(swatches[i]), swatches[i].code + ": the game draws it " + drawn[i]) << i;
}

// Names are worked out from the layout at each call, not fixed when it is built, so a caption that
// gains a count renames its list.
TEST(Accessible, NamesFollowTheTextsAsTheyChange) {
    FormLayout viewer = ViewBindsLayout();
    // Both the caption and its white twin get the new text, as the twin has to match what it lies
    // under.
    viewer.Named("p1")->text = viewer.Named("p2")->text = "global message: 3";
    EXPECT_EQ(AccessibleName(viewer, *viewer.Named("mes")), "global message: 3") << "a list by its count";
    // Eight is the number of entries the viewer has in the table of the first test, so the changed
    // text has neither added nor dropped one.
    EXPECT_EQ(AccessibleControls(viewer).size(), 8u) << "the white twin still left out";
}

// The strips hold raw name bytes. Reading them drops the colour codes ^1 and ^7 and puts each
// symbol byte in brackets: 0x1C is 28, read by its description, while 0x04 is read by its number.
TEST(Accessible, ThePreviewReadsTheNameAsTheGameShowsItAndTheHints) {
    FormLayout preview = PreviewLayout();
    for (const char* strip : {"freeForAll", "team"}) preview.Named(strip)->text = "^1Bob^7\x1C!\x04";
    // The hint and its white twin carry the same text, yet the expected reading has it once.
    preview.Named("hints")->text = preview.Named("hintsWhite")->text = "as a name: 9 of 35 bytes";
    EXPECT_EQ(ReadOut(preview), (Read{{kText, "free-for-all"},
                                      {kText, "Bob[digit 1 in a ring]![symbol 4]"},
                                      {kText, "team games"},
                                      {kText, "Bob[digit 1 in a ring]![symbol 4]"},
                                      {kText, "as a name: 9 of 35 bytes"},
                                      {kButton, "close"}}));
}

TEST(Accessible, EveryWindowHasATitleThatSaysWhatItIs) {
    EXPECT_EQ(WindowTitle(WindowId::Main), "sof2name");
    EXPECT_EQ(WindowTitle(WindowId::BindValues), "key names \u2014 sof2name");
    EXPECT_EQ(WindowTitle(WindowId::ViewBinds), "bound messages \u2014 sof2name");
    std::vector<std::string> titles;
    for (const WindowId window : kWindows) titles.push_back(WindowTitle(window));
    // adjacent_find compares neighbours only, so equal titles must first be sorted next to each
    // other.
    std::ranges::sort(titles);
    EXPECT_EQ(std::ranges::adjacent_find(titles), titles.end()) << "no two alike";
}

}  // namespace
}  // namespace sof2
