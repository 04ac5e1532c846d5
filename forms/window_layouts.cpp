// SPDX-License-Identifier: MIT
#include "forms/window_layouts.h"

#include <algorithm>
#include <functional>

#include "binds/key_names.h"
#include "forms/palettes.h"
#include "text/code_page.h"

namespace sof2 {

// Builds, for each window, the fixed table of controls that it opens with, as a fresh FormLayout
// on each call. LayoutOf picks the builder for a window id, and the builders put their controls
// together with small helpers that all start from Make and then add text, colour, trigger or
// action. Places and sizes are in twips. The order in a table is the stacking order, front first,
// so moving an entry changes what covers what. Main also turns the colour and symbol palettes into
// controls, in the middle of its table.
constexpr int kMainStripColons = 56;

// TitleStrip(3) gives "   :::". The count must not be negative: the cast would make it a huge
// length, and the string's constructor would throw.
std::string TitleStrip(int colons) { return "   " + std::string(static_cast<std::size_t>(colons), ':'); }

// Goes by the text alone, not by the control's name. "   :::" passes; "   ::a" fails, since a
// character other than a colon follows index 3, and three bare spaces fail because at least one
// colon is needed. The text that counts waiting changes starts with a single space, so it is no
// strip.
bool IsTitleStrip(const Control& control) {
    return control.kind == Kind::Label && control.text.starts_with("   :") &&
           control.text.find_first_not_of(':', 3) == std::string::npos;
}

// Zero gives back the same 56 colons that main's two strips start with. One gives " 1 change waits
// for SOF2 to quit", three gives " 3 changes wait for SOF2 to quit".
std::string MainTitleStrip(std::size_t waiting) {
    if (waiting == 0) return TitleStrip(kMainStripColons);
    return " " + std::to_string(waiting) + (waiting == 1 ? " change waits" : " changes wait") + " for SOF2 to quit";
}

namespace {

enum class Align { Left, Centred };

// One end of a line, in twips like the rectangles.
struct Point {
    int x;
    int y;
};

// Sets only name, kind and rectangle. Whatever a helper does not set after this keeps the default
// that Control gives it.
Control Make(std::string name, Kind kind, TwipsRect rect) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.rect = rect;
    return c;
}

// Leaves trigger and action at their defaults, so a plain label only shows text. Button, Strip and
// Press add the mouse behaviour on top of it.
Control Label(std::string name, std::string text, TwipsRect rect, Colour ink, Align align) {
    Control c = Make(std::move(name), Kind::Label, rect);
    c.text = std::move(text);
    c.ink = ink;
    c.centred = align == Align::Centred;
    return c;
}

// A label whose text is broken at words into lines.
Control MultiLineLabel(std::string name, TwipsRect rect, Colour ink) {
    // The text starts empty and has to be put in after the layout is built.
    Control c = Label(std::move(name), "", rect, ink, Align::Left);
    c.multiLine = true;
    return c;
}

// A label-button: its action runs on a click.
Control Button(std::string name, std::string text, TwipsRect rect, Colour ink, Action action) {
    // Where a button has a twin, a plain white label with the same words 15 twips further right
    // and down, the button comes earlier in the table, so that the one with the action lies in
    // front.
    Control c = Label(std::move(name), std::move(text), rect, ink, Align::Centred);
    c.trigger = Trigger::Click;
    c.action = action;
    return c;
}

// A label whose action runs on any press.
Control Press(Control label, Action action) {
    // Works on its own copy of the label and returns it, so it can wrap a Label call inside a
    // table.
    label.trigger = Trigger::Press;
    label.action = action;
    return label;
}

// A title strip that drags its window on a press.
Control Strip(std::string name, int colons, TwipsRect rect, Colour ink, bool drags) {
    Control c = Label(std::move(name), TitleStrip(colons), rect, ink, Align::Left);
    // Strips come in pairs, one dark and one white, and one of each pair drags. The other keeps
    // the default trigger and is there to be seen.
    if (drags) {
        c.trigger = Trigger::Press;
        c.action = Action::Drag;
    }
    return c;
}

// A right click on it opens the window's menu, from which the windows that
// their "X" hid come back.
Control WithMenu(Control control) {
    // Sets a flag beside the trigger and action, which stay as they were: main's strip still drags
    // on a press and also has the menu.
    control.menu = true;
    return control;
}

// A label without text: only its area takes the mouse.
Control Area(std::string name, TwipsRect rect, Trigger trigger, Action action) {
    Control c = Make(std::move(name), Kind::Label, rect);
    c.trigger = trigger;
    c.action = action;
    return c;
}

// A filled rectangle with a one-pixel border.
Control Panel(std::string name, TwipsRect rect, Colour border) {
    // Only the border colour is given; the fill stays at Control's default. Panels must come after
    // the controls that lie on them, or they would cover them.
    Control c = Make(std::move(name), Kind::Shape, rect);
    c.ink = border;
    c.bordered = true;
    return c;
}

// Has neither border nor action. The clicks on a colour are taken by the areas from
// AddColourClickAreas, which stand earlier in main's table.
Control Swatch(std::string name, TwipsRect rect, std::uint32_t fill) {
    Control c = Make(std::move(name), Kind::Shape, rect);
    c.fill = Rgb(fill);
    return c;
}

Control Line(std::string name, Point from, Point to, Colour ink) {
    // The rectangle's width and height hold the distance from start to end, not a size. Main's
    // line from (1305, 1380) to (4500, 1380) becomes {1305, 1380, 3195, 0}; a line drawn leftwards
    // or upwards would get negative values.
    Control c = Make(std::move(name), Kind::Line, {from.x, from.y, to.x - from.x, to.y - from.y});
    c.ink = ink;
    return c;
}

Control Picture(std::string name, std::string picture, TwipsRect rect, Trigger trigger, Action action) {
    Control c = Make(std::move(name), Kind::Picture, rect);
    c.picture = std::move(picture);
    c.trigger = trigger;
    c.action = action;
    return c;
}

Control TextBox(std::string name, std::string text, TwipsRect rect, bool multiLine) {
    Control c = Make(std::move(name), Kind::TextBox, rect);
    c.text = std::move(text);
    c.multiLine = multiLine;
    return c;
}

Control ListBox(std::string name, TwipsRect rect) { return Make(std::move(name), Kind::ListBox, rect); }

// Carries a game mode and no text; the mode is what tells the preview's two fields apart.
Control GameText(std::string name, TwipsRect rect, GameMode mode) {
    Control c = Make(std::move(name), Kind::GameText, rect);
    c.mode = mode;
    return c;
}

// "Label37" -> 37.
int TrailingNumber(const std::string& name) {
    // Finds the last character that is not a digit and starts one past it: in "Label37" that is
    // index 4, so the number starts at 5. For a name of digits only, npos + 1 wraps to 0 and the
    // whole name is read. A name without digits at its end makes stoi throw.
    const auto digits = name.find_last_not_of("0123456789") + 1;
    return std::stoi(name.substr(digits));
}

// A palette group stands in the stack from its highest number down
// ("Image24 to Image1"), which decides where neighbours overlap.
template <typename Entry, typename Name>
std::vector<const Entry*> FrontToBack(const auto& entries, Name name) {
    // The pointers lead into the caller's table, so that table has to outlive the returned list.
    std::vector<const Entry*> order;
    for (const auto& e : entries) order.push_back(&e);
    // Compares the numbers, not the names: as text "Image9" would come ahead of "Image24", but
    // here 24 comes before 9.
    std::ranges::sort(order, std::greater{}, [&](const Entry* e) { return TrailingNumber(name(*e)); });
    return order;
}

// The entry's place in its palette's table.
template <typename Entry>
void PutInPalette(Control& control, Palette palette, const auto& entries, const Entry* entry) {
    control.palette = palette;
    // Subtracting the table's start gives the index in the table, whatever place sorting gave the
    // entry: a pointer to the third entry gives 2. The entry must point into this very table, so
    // the palette function has to return the same storage on each call.
    control.entry = static_cast<std::size_t>(entry - entries.data());
}

// Each area lies at the entry's label position but has the size of a swatch. The order follows the
// numbers in the label names, which are separate from those in the shape names.
void AddColourClickAreas(std::vector<Control>& controls) {
    for (const auto* e : FrontToBack<ColourEntry>(ColourPalette(), [](const auto& e) { return e.label; })) {
        Control area =
            Area(e->label, {e->labelLeft, e->labelTop, kSwatchWidth, kSwatchHeight}, Trigger::Click, Action::Insert);
        // The code goes with the area, so the Insert action can tell which colour was clicked.
        area.code = e->code;
        PutInPalette(area, Palette::Colours, ColourPalette(), e);
        controls.push_back(area);
    }
}

// Uses the shape's own name and position, not the label's, so the painted swatch and its click
// area need not match to the twip. A change to one position in the palette does not move the
// other.
void AddColourSwatches(std::vector<Control>& controls) {
    for (const auto* e : FrontToBack<ColourEntry>(ColourPalette(), [](const auto& e) { return e.shape; }))
        controls.push_back(Swatch(e->shape, {e->shapeLeft, e->shapeTop, kSwatchWidth, kSwatchHeight}, e->fill));
}

// Unlike the colours, a symbol needs no separate click area: the picture takes the click itself.
void AddSymbolPictures(std::vector<Control>& controls) {
    for (const auto* e : FrontToBack<SymbolEntry>(SymbolPalette(), [](const auto& e) { return e.image; })) {
        Control picture = Picture(e->image, SymbolPictureName(e->code), {e->left, e->top, e->width, e->height},
                                  Trigger::Click, Action::Insert);
        // The code becomes a string of exactly one byte. A code above 127 therefore stays a single
        // byte and is not UTF-8.
        picture.code = std::string(1, static_cast<char>(e->code));
        PutInPalette(picture, Palette::Symbols, SymbolPalette(), e);
        controls.push_back(picture);
    }
}

}  // namespace

// The picture is slightly larger than the window and starts 15 twips above it, so it fills the
// window to its edges. It has to stay last, or it would hide the status line and the two labels
// that lie on it.
FormLayout LoadUpLayout() {
    return {WindowId::LoadUp,
            "LoadUp",
            2445,
            1620,
            kButtonFace,
            {
                Label("stat", "status: searching for SOF2", {60, 615, 2340, 195}, kWhite, Align::Centred),
                // Without text until the game is not found; in the bands
                // that the picture leaves free, below its words and below
                // its swatches, and pressed as the picture is until then.
                Press(Label("choose", "", {60, 1110, 2340, 180}, kWhite, Align::Centred), Action::ChooseGameFolder),
                Press(Label("looked", "", {60, 1455, 2340, 165}, kWhite, Align::Centred), Action::SplashPressed),
                Picture("Image1", "splash", {0, -15, 2460, 1635}, Trigger::Press, Action::SplashPressed),
            },
            // The program's one window until main shows.
            true};
}

FormLayout MainLayout() {
    // Each of these texts is shown twice, by a dark label and by a white one 15 twips further
    // right and down, which gives the lettering its shadow. One string for both keeps the pair
    // alike.
    const std::string viewAll = "view all binded messages";
    const std::string caption = "mp name / message";
    const std::string colours = "colors: click to add";
    const std::string symbols = "symbols: click to add";
    FormLayout layout{WindowId::Main, "main", 4560, 3300, kBlack, {}, true};
    // The table is filled in stages through this reference, because the palette groups belong
    // between fixed controls and their order decides what lies in front.
    auto& c = layout.controls;
    c = {
        TextBox("mpname", "Text1", {1470, 525, 2895, 285}, false),
        Button("Label40", "-", {4110, 15, 165, 195}, kBlack, Action::Minimise),
        Button("Label42", "X", {4245, 30, 165, 195}, kBlack, Action::Exit),
        Label("Label41", "-", {4125, 30, 165, 195}, kWhite, Align::Centred),
        Line("Line1", {1305, 1380}, {4500, 1380}, kWhite),
        Button("Label38", viewAll, {2025, 1155, 1890, 195}, kWindowText, Action::ViewBinds),
        Label("Label39", viewAll, {2040, 1170, 1890, 195}, kWhite, Align::Centred),
        Label("p1", caption, {1485, 330, 1710, 195}, kBlack, Align::Left),
        Button("Label7", "clear", {2355, 945, 810, 195}, kWindowText, Action::Clear),
        Button("setmp", "set mp name", {1455, 945, 810, 195}, kWindowText, Action::SetMpName),
        Button("Label4", "bind message", {3060, 945, 1305, 195}, kWindowText, Action::BindMessage),
        Label("Label5", "bind message", {3195, 960, 1065, 195}, kWhite, Align::Centred),
    };
    // Must run before AddColourSwatches, so that the click areas lie in front of the swatches they
    // belong to.
    AddColourClickAreas(c);
    c.insert(c.end(), {
                          WithMenu(Strip("Label9", kMainStripColons, {1350, 15, 2655, 195}, kWindowText, true)),
                          Strip("Label10", kMainStripColons, {1365, 30, 2670, 195}, kWhite, false),
                          Label("Label8", "clear", {2370, 960, 810, 195}, kWhite, Align::Centred),
                          Label("Label6", "set mp name", {1470, 960, 810, 195}, kWhite, Align::Centred),
                          Label("p2", caption, {1500, 345, 1350, 195}, kWhite, Align::Left),
                          Label("Label2", colours, {60, 30, 1350, 195}, kBlack, Align::Left),
                          Label("Label3", colours, {75, 45, 1350, 195}, kWhite, Align::Left),
                      });
    AddColourSwatches(c);
    // LoadUp has a control named "stat" too, with another use. Names such as this one and "Label1"
    // come back in several windows, so a name identifies a control only together with its window.
    c.push_back(Label("stat", symbols, {1395, 1425, 1350, 195}, kBlack, Align::Left));
    AddSymbolPictures(c);
    // The large panels close the table because they are the background. Placed earlier, they would
    // cover the palettes and captions.
    c.insert(c.end(), {
                          Label("Label1", symbols, {1410, 1440, 1350, 195}, kWhite, Align::Left),
                          Panel("Shape31", {0, 0, 1305, 3270}, kWindowText),
                          Panel("Shape32", {15, 0, 1305, 3285}, kWhite),
                          Panel("Shape29", {1305, 1395, 3210, 1875}, kWindowText),
                          Panel("Shape30", {1320, 1425, 3225, 1860}, kWhite),
                          Label("Label43", "X", {4260, 45, 165, 195}, kWhite, Align::Centred),
                          Panel("Shape34", {1305, 0, 3210, 1410}, kWindowText),
                          Panel("Shape35", {1335, 15, 3210, 1410}, kWhite),
                      });
    return layout;
}

FormLayout ViewBindsLayout() {
    const std::string team = "team message";
    const std::string global = "global message";
    const std::string nameKeys = "keys that change the name";
    return {WindowId::ViewBinds,
            "viewbinds",
            6495,
            4740,
            kBlack,
            {
                ListBox("tmes", {3270, 660, 3060, 1845}),
                ListBox("mes", {150, 660, 3060, 1845}),
                // Added: the keys that change the name in the game, under the messages.
                ListBox("nkeys", {150, 2835, 6180, 1470}),
                Area("Label5", {-15, -15, 6465, 390}, Trigger::Press, Action::Drag),
                Button("Label2", "close", {5070, 4455, 915, 195}, kBlack, Action::Hide),
                Label("Label1", "close", {5085, 4470, 915, 195}, kWhite, Align::Centred),
                // Added: removes what was picked in any list.
                Button("remove", "remove picked message", {150, 4455, 1800, 195}, kBlack, Action::RemoveBind),
                Label("removeShadow", "remove picked message", {165, 4470, 1800, 195}, kWhite, Align::Centred),
                Label("p3", team, {3240, 435, 1350, 195}, kBlack, Align::Left),
                Label("p4", team, {3255, 450, 1350, 195}, kWhite, Align::Left),
                Label("p1", global, {195, 435, 1710, 195}, kBlack, Align::Left),
                Label("p2", global, {210, 450, 1350, 195}, kWhite, Align::Left),
                Label("p5", nameKeys, {195, 2610, 3060, 195}, kBlack, Align::Left),
                Label("p6", nameKeys, {210, 2625, 3060, 195}, kWhite, Align::Left),
                Strip("Label9", 137, {30, 15, 6420, 195}, kWindowText, false),
                Strip("Label10", 137, {45, 30, 6405, 195}, kWhite, true),
                Panel("Shape34", {0, 0, 6465, 4710}, kWindowText),
                Panel("Shape35", {-15, 15, 6495, 4710}, kWhite),
            }};
}

// The key name reference is ANSI text and is converted to UTF-8 for the text box each time the
// layout is built. The "X" here only hides the window, while main's "X" exits.
FormLayout BindValuesLayout() {
    return {WindowId::BindValues,
            "bindvalues",
            3480,
            2265,
            kButtonFace,
            {
                TextBox("Text1", AnsiToUtf8(KeyNameReference()), {150, 315, 3165, 1785}, true),
                Button("Label3", "-", {3090, 45, 165, 195}, kBlack, Action::Minimise),
                Label("Label4", "-", {3105, 60, 165, 195}, kWhite, Align::Centred),
                Button("Label2", "X", {3225, 60, 165, 195}, kBlack, Action::Hide),
                Label("Label1", "X", {3240, 75, 165, 195}, kWhite, Align::Centred),
                Strip("Label10", 65, {0, 60, 3105, 195}, kWhite, true),
                Strip("Label9", 65, {-15, 45, 3075, 195}, kWindowText, false),
                Panel("Shape34", {0, 0, 3465, 2250}, kWindowText),
                Panel("Shape35", {0, 15, 3480, 2250}, kWhite),
            }};
}

// The two game modes use the same block of caption and field, the second 660 twips lower: the
// fields stand at 480 and 1140. The two hint labels are a shadow pair, so they need the same text
// whenever it is set.
FormLayout PreviewLayout() {
    return {WindowId::Preview,
            "preview",
            4560,
            3150,
            kBlack,
            {
                Button("Label2", "X", {4245, 30, 165, 195}, kBlack, Action::Hide),
                Label("Label1", "X", {4260, 45, 165, 195}, kWhite, Align::Centred),
                Strip("Label9", 84, {45, 15, 4080, 195}, kWindowText, true),
                Strip("Label10", 84, {60, 30, 4080, 195}, kWhite, false),
                Label("p1", "free-for-all", {105, 270, 1710, 195}, kWindowText, Align::Left),
                Label("p2", "free-for-all", {120, 285, 1710, 195}, kWhite, Align::Left),
                GameText("freeForAll", {105, 480, 4320, 375}, GameMode::FreeForAll),
                Label("p3", "team games", {105, 930, 1710, 195}, kWindowText, Align::Left),
                Label("p4", "team games", {120, 945, 1710, 195}, kWhite, Align::Left),
                GameText("team", {105, 1140, 4320, 375}, GameMode::Team),
                MultiLineLabel("hints", {105, 1605, 4335, 1470}, kWindowText),
                MultiLineLabel("hintsWhite", {120, 1620, 4335, 1470}, kWhite),
                Panel("Shape34", {0, 0, 4545, 3135}, kWindowText),
                Panel("Shape35", {15, 15, 4545, 3135}, kWhite),
            }};
}

// The "X" hides the window and "use this one" runs Choose, so closing and choosing stay two
// separate actions.
FormLayout ChooserLayout() {
    const std::string question = "SOF2 is installed more than once. Which installation shall be used?";
    return {WindowId::Chooser,
            "chooser",
            5400,
            2550,
            kBlack,
            {
                ListBox("installs", {105, 540, 5175, 1470}),
                Button("Label2", "X", {5085, 30, 165, 195}, kBlack, Action::Hide),
                Label("Label1", "X", {5100, 45, 165, 195}, kWhite, Align::Centred),
                Strip("Label9", 100, {45, 15, 4920, 195}, kWindowText, true),
                Strip("Label10", 100, {60, 30, 4920, 195}, kWhite, false),
                Label("p1", question, {105, 285, 5160, 195}, kWindowText, Align::Left),
                Label("p2", question, {120, 300, 5160, 195}, kWhite, Align::Left),
                Button("Label4", "use this one", {3900, 2130, 1380, 195}, kWindowText, Action::Choose),
                Label("Label5", "use this one", {3915, 2145, 1380, 195}, kWhite, Align::Centred),
                Panel("Shape34", {0, 0, 5385, 2535}, kWindowText),
                Panel("Shape35", {15, 15, 5385, 2535}, kWhite),
            }};
}

// Added: the player's favourite names, each picked one shown as the game
// draws it, and what can be done with it.
FormLayout FavouritesLayout() {
    const std::string caption = "favourite names";
    std::vector<Control> c = {
        ListBox("names", {105, 540, 5175, 1470}),
        Button("Label2", "X", {5085, 30, 165, 195}, kBlack, Action::Hide),
        Label("Label1", "X", {5100, 45, 165, 195}, kWhite, Align::Centred),
        Strip("Label9", 100, {45, 15, 4920, 195}, kWindowText, true),
        Strip("Label10", 100, {60, 30, 4920, 195}, kWhite, false),
        Label("p1", caption, {105, 285, 5160, 195}, kWindowText, Align::Left),
        Label("p2", caption, {120, 300, 5160, 195}, kWhite, Align::Left),
        GameText("shown", {105, 2100, 5175, 375}, GameMode::FreeForAll),
    };
    c.back().text = kNoFavouritePicked;
    const struct {
        const char* name;
        const char* text;
        TwipsRect rect;
        Action action;
    } buttons[] = {
        {"keep", "keep the name box's", {105, 2610, 1680, 195}, Action::KeepFavourite},
        {"take", "into the name box", {1860, 2610, 1680, 195}, Action::TakeFavourite},
        {"remove", "remove", {3600, 2610, 1680, 195}, Action::RemoveFavourite},
        {"up", "up", {105, 2940, 810, 195}, Action::FavouriteUp},
        {"down", "down", {975, 2940, 810, 195}, Action::FavouriteDown},
        {"key", "put on a key", {1860, 2940, 1680, 195}, Action::FavouriteKey},
        {"inTurn", "one key for all", {3600, 2940, 1680, 195}, Action::FavouritesKey},
    };
    for (const auto& button : buttons) {
        c.push_back(Button(button.name, button.text, button.rect, kWindowText, button.action));
        const TwipsRect shade{button.rect.left + 15, button.rect.top + 15, button.rect.width, button.rect.height};
        c.push_back(Label(std::string(button.name) + "Shadow", button.text, shade, kWhite, Align::Centred));
    }
    c.push_back(Panel("Shape34", {0, 0, 5385, 3285}, kWindowText));
    c.push_back(Panel("Shape35", {15, 15, 5385, 3285}, kWhite));
    return {WindowId::Favourites, "favourites", 5400, 3300, kBlack, std::move(c)};
}

FormLayout LayoutOf(WindowId id) {
    switch (id) {
    case WindowId::LoadUp: return LoadUpLayout();
    case WindowId::Main: return MainLayout();
    case WindowId::ViewBinds: return ViewBindsLayout();
    case WindowId::BindValues: return BindValuesLayout();
    case WindowId::Preview: return PreviewLayout();
    case WindowId::Chooser: return ChooserLayout();
    case WindowId::Favourites: return FavouritesLayout();
    }
    return MainLayout();
}

}  // namespace sof2
