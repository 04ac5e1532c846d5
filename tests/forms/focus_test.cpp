// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/focus.h"
#include "forms/palettes.h"
#include "forms/window_layouts.h"

namespace sof2 {
namespace {

using Names = std::vector<std::string>;

// Names are compared instead of pointers, since each layout is built afresh and its addresses say
// nothing.
Names NamesOf(const std::vector<const Control*>& controls) {
    Names names;
    for (const Control* control : controls) names.push_back(control->name);
    return names;
}

// Main's palettes as their tables list them, row by row.
Names PaletteNames() {
    // A swatch is focused through its label and a symbol through its image, so these are the names
    // the focus order must hold.
    Names names;
    for (const auto& entry : ColourPalette()) names.push_back(entry.label);
    for (const auto& entry : SymbolPalette()) names.push_back(entry.image);
    return names;
}

TEST(FocusOrder, BoxesAndButtonsThenTheSwatchesThenTheSymbolsThenTheFrame) {
    // Main's expected order is put together in steps: five fixed controls, both palettes, then the
    // two frame buttons.
    Names main = {"mpname", "setmp", "Label7", "Label4", "Label38"};
    for (const auto& name : PaletteNames()) main.push_back(name);
    main.insert(main.end(), {"Label40", "Label42"});
    const struct {
        WindowId window;
        Names order;
    } cases[] = {
        {WindowId::Main, main},
        {WindowId::ViewBinds, {"mes", "tmes", "nkeys", "remove", "Label2"}},
        {WindowId::BindValues, {"Text1", "Label3", "Label2"}},
        {WindowId::Preview, {"Label2"}},
        {WindowId::Chooser, {"installs", "Label4", "Label2"}},
        {WindowId::Favourites, {"names", "keep", "take", "remove", "up", "down", "key", "inTurn", "Label2"}},
        {WindowId::LoadUp, {}},
    };
    for (const auto& c : cases) {
        const FormLayout layout = LayoutOf(c.window);
        SCOPED_TRACE(layout.name);
        EXPECT_EQ(NamesOf(FocusOrder(layout)), c.order);
    }
    // The palette part of the list comes from the tables themselves, so these fixed names check
    // that the tables really run row by row. The five controls before it put the first swatch at
    // 5, and 27 swatches put the first symbol at 32.
    EXPECT_EQ(main[5], "Label11");
    EXPECT_EQ(main[6], "Label20") << "the first row's middle swatch";
    EXPECT_EQ(main[32], "Image1");
    EXPECT_EQ(main[33], "Image5") << "the first row's second symbol";
}

TEST(FocusOrder, TabGoesRoundBothWays) {
    // Kept in a variable for the whole test: the pointers below lead into this layout, and
    // NextFocus is compared by address.
    const FormLayout viewer = ViewBindsLayout();
    const Control* global = viewer.Named("mes");
    const Control* team = viewer.Named("tmes");
    const Control* close = viewer.Named("Label2");
    EXPECT_EQ(NextFocus(viewer, nullptr, true), global) << "from nowhere to the first";
    EXPECT_EQ(NextFocus(viewer, nullptr, false), close) << "or to the last";
    EXPECT_EQ(NextFocus(viewer, global, true), team);
    // Past the last control the order starts again at the first, and the next check but one goes
    // the other way round.
    EXPECT_EQ(NextFocus(viewer, close, true), global);
    EXPECT_EQ(NextFocus(viewer, global, false), close);
    EXPECT_EQ(NextFocus(viewer, viewer.Named("Label1"), true), global) << "a control that takes no focus";
    EXPECT_EQ(NextFocus(LoadUpLayout(), nullptr, true), nullptr) << "the splash takes none";
}

// An arrow at the grid's edge gives back the control it started from and does not wrap to the
// other side. Null is kept for the cases that are not grid moves at all: a control outside the
// palettes or a key that is no arrow. The label numbers do not run along the rows: Label20 is
// right of Label11, and Label12 is below it.
TEST(FocusOrder, ArrowsMoveWithinAPalettesGrid) {
    const FormLayout main = MainLayout();
    const struct {
        const char* from;
        Key key;
        const char* to;
    } cases[] = {
        {"Label11", Key::Right, "Label20"}, {"Label20", Key::Left, "Label11"}, {"Label11", Key::Left, "Label11"},
        {"Label11", Key::Up, "Label11"},    {"Label11", Key::Down, "Label12"}, {"Label29", Key::Right, "Label29"},
        {"Label14", Key::Up, "Label13"},    {"Label36", Key::Down, "Label36"}, {"Label36", Key::Right, "Label36"},
        {"Label18", Key::Down, "Label18"},  {"Image1", Key::Right, "Image5"},  {"Image21", Key::Right, "Image21"},
        {"Image21", Key::Down, "Image22"},  {"Image4", Key::Up, "Image3"},     {"Image24", Key::Down, "Image24"},
        {"Image2", Key::Left, "Image2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const Control* to = GridStep(main, *main.Named(c.from), c.key);
        // The name is read through this pointer next, so a null has to end the test here.
        ASSERT_NE(to, nullptr);
        EXPECT_EQ(to->name, c.to);
    }
    EXPECT_EQ(GridStep(main, *main.Named("setmp"), Key::Right), nullptr) << "no grid";
    EXPECT_EQ(GridStep(main, *main.Named("Label11"), Key::Enter), nullptr) << "no arrow";
}

// At 1440 twips and 96 pixels to the inch, 15 twips are one pixel, so a mark drawn round the label
// itself would sit one pixel too high.
TEST(FocusOrder, TheMarkGoesRoundTheSwatchNotItsClickArea) {
    const FormLayout main = MainLayout();
    // Label12 stands 15 twips above its swatch Shape3.
    EXPECT_EQ(ToPixels(FocusArea(*main.Named("Label12"))), (PixelRect{8, 40, 20, 19}));
    // A control without a separate swatch is marked round its own rectangle.
    EXPECT_EQ(ToPixels(FocusArea(*main.Named("setmp"))), ToPixels(main.Named("setmp")->rect));
}

}  // namespace
}  // namespace sof2
