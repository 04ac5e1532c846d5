// SPDX-License-Identifier: MIT
#include "qt/window_layouts.h"

#include <QPoint>
#include <algorithm>
#include <functional>

#include "binds/key_names.h"
#include "qt/ansi_text.h"
#include "qt/palettes.h"

namespace sof2 {

// Describes the four windows as data: a FormLayout with a name, a size, a background and a list of
// controls placed in twips. Small makers start from Make and set the fields their kind of control
// needs. A list runs from front to back, so its order decides what covers what, and the palette
// groups are put in at their own place in main's stack. HandlerName joins a control's name and
// event, as in "Label7_Click", and gives an empty string for a control without an event.
std::string HandlerName(const Control& control) {
    switch (control.event) {
    case Event::Click: return control.name + "_Click";
    case Event::Press: return control.name + "_MouseDown";
    case Event::None: break;
    }
    return {};
}

// Three spaces and then the colons, so a count of 2 gives "   ::". The layouts place the strip
// twice, 15 twips apart, as a dark and a white copy.
QString TitleStrip(int colons) { return QStringLiteral("   ") + QString(colons, QLatin1Char(':')); }

namespace {

enum class Align { Left, Centred };

// The makers below go through here; a field that a maker leaves alone keeps Control's default.
Control Make(std::string name, Kind kind, TwipsRect rect) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.rect = rect;
    return c;
}

Control Label(std::string name, QString text, TwipsRect rect, Colour ink, Align align, Event event = Event::None) {
    Control c = Make(std::move(name), Kind::Label, rect);
    c.text = std::move(text);
    c.ink = ink;
    c.centred = align == Align::Centred;
    c.event = event;
    return c;
}

// A label without text: only its area takes the mouse.
Control Area(std::string name, TwipsRect rect, Event event) {
    Control c = Make(std::move(name), Kind::Label, rect);
    c.event = event;
    return c;
}

// A filled rectangle with a one-pixel border.
Control Panel(std::string name, TwipsRect rect, Colour border) {
    Control c = Make(std::move(name), Kind::Shape, rect);
    c.ink = border;
    c.bordered = true;
    return c;
}

Control Swatch(std::string name, TwipsRect rect, QRgb fill) {
    Control c = Make(std::move(name), Kind::Shape, rect);
    c.fill = Rgb(fill);
    return c;
}

// The rectangle holds the start and the extent, not two corners: main's Line1 from (1305, 1380) to
// (4500, 1380) becomes width 3195 and height 0. A line running left or up gets a negative extent.
Control Line(std::string name, QPoint from, QPoint to, Colour ink) {
    Control c = Make(std::move(name), Kind::Line, {from.x(), from.y(), to.x() - from.x(), to.y() - from.y()});
    c.ink = ink;
    return c;
}

Control Picture(std::string name, QString path, TwipsRect rect, Event event) {
    Control c = Make(std::move(name), Kind::Picture, rect);
    c.picture = std::move(path);
    c.event = event;
    return c;
}

Control TextBox(std::string name, QString text, TwipsRect rect, bool multiLine) {
    Control c = Make(std::move(name), Kind::TextBox, rect);
    c.text = std::move(text);
    c.multiLine = multiLine;
    return c;
}

Control ListBox(std::string name, TwipsRect rect) { return Make(std::move(name), Kind::ListBox, rect); }

// "Label37" -> 37.
int TrailingNumber(const std::string& name) {
    // For "Label37" the last non-digit is at 4, so the number starts at 5. A name of digits alone
    // also works, as npos + 1 wraps to 0. A name without trailing digits leaves an empty string,
    // on which stoi throws.
    const auto digits = name.find_last_not_of("0123456789") + 1;
    return std::stoi(name.substr(digits));
}

// A palette group stands in the stack from its highest number down
// ("Image24 to Image1"), which decides where neighbours overlap.
template <typename Entry, typename Name>
std::vector<const Entry*> FrontToBack(const auto& entries, Name name) {
    // Holds pointers into entries, so the palette must outlive the returned vector.
    std::vector<const Entry*> order;
    for (const auto& e : entries) order.push_back(&e);
    // Compares the numbers, not the names: Image10 comes before Image9, which sorting by text
    // would turn round.
    std::ranges::sort(order, std::greater{}, [&](const Entry* e) { return TrailingNumber(name(*e)); });
    return order;
}

// Ordered by the label's number, while the swatches follow the shape's number. Label and shape
// have positions of their own in the palette entry but share one size.
void AddColourClickAreas(std::vector<Control>& controls) {
    for (const auto* e : FrontToBack<ColourEntry>(ColourPalette(), [](const auto& e) { return e.label; }))
        controls.push_back(Area(e->label, {e->labelLeft, e->labelTop, kSwatchWidth, kSwatchHeight}, Event::Click));
}

// The shapes carry no event. Clicks on a colour are taken by the text-free labels, which
// MainLayout adds earlier and so further to the front.
void AddColourSwatches(std::vector<Control>& controls) {
    for (const auto* e : FrontToBack<ColourEntry>(ColourPalette(), [](const auto& e) { return e.shape; }))
        controls.push_back(Swatch(e->shape, {e->shapeLeft, e->shapeTop, kSwatchWidth, kSwatchHeight}, e->fill));
}

// Unlike the colour swatches, these pictures take their clicks themselves and have a size of their
// own per entry.
void AddSymbolPictures(std::vector<Control>& controls) {
    for (const auto* e : FrontToBack<SymbolEntry>(SymbolPalette(), [](const auto& e) { return e.image; }))
        controls.push_back(Picture(e->image, QString::fromStdString(SymbolPicturePath(e->code)),
                                   {e->left, e->top, e->width, e->height}, Event::Click));
}

}  // namespace

// The status label comes before the picture, or the picture would hide it. The picture is 2460 by
// 1635 twips, which at 15 twips to the pixel is 164 by 109 pixels, and it starts 15 twips above
// the form to cover it.
FormLayout LoadUpLayout() {
    return {
        "LoadUp",
        2445,
        1620,
        kButtonFace,
        {
            Label("stat", QStringLiteral("status: searching for SOF2"), {60, 615, 2340, 195}, kWhite, Align::Centred),
            Picture("Image1", QStringLiteral(":/splash.png"), {0, -15, 2460, 1635}, Event::Press),
        }};
}

// Built in stages because the palette groups stand in the middle of the stack, between fixed
// controls.
FormLayout MainLayout() {
    const QString strip = TitleStrip(56);
    const QString viewAll = QStringLiteral("view all binded messages");
    const QString caption = QStringLiteral("mp name / message");
    const QString colours = QStringLiteral("colors: click to add");
    const QString symbols = QStringLiteral("symbols: click to add");
    FormLayout layout{"main", 4560, 3300, kBlack, {}};
    // A reference into the layout, so whatever is added to c is already in the form that is
    // returned.
    auto& c = layout.controls;
    // Most captions come as a dark copy in front and a white one 15 twips, or one pixel, further
    // right and down. Where a caption can be clicked, the dark front copy carries the event and
    // the white one has none.
    c = {
        TextBox("mpname", QStringLiteral("Text1"), {1470, 525, 2895, 285}, false),
        Label("Label40", QStringLiteral("-"), {4110, 15, 165, 195}, kBlack, Align::Centred, Event::Click),
        Label("Label42", QStringLiteral("X"), {4245, 30, 165, 195}, kBlack, Align::Centred, Event::Click),
        Label("Label41", QStringLiteral("-"), {4125, 30, 165, 195}, kWhite, Align::Centred),
        Line("Line1", {1305, 1380}, {4500, 1380}, kWhite),
        Label("Label38", viewAll, {2025, 1155, 1890, 195}, kWindowText, Align::Centred, Event::Click),
        Label("Label39", viewAll, {2040, 1170, 1890, 195}, kWhite, Align::Centred),
        Label("p1", caption, {1485, 330, 1710, 195}, kBlack, Align::Left),
        Label("Label7", QStringLiteral("clear"), {2355, 945, 810, 195}, kWindowText, Align::Centred, Event::Click),
        Label("setmp", QStringLiteral("set mp name"), {1455, 945, 810, 195}, kWindowText, Align::Centred, Event::Click),
        Label("Label4", QStringLiteral("bind message"), {3060, 945, 1305, 195}, kWindowText, Align::Centred,
              Event::Click),
        Label("Label5", QStringLiteral("bind message"), {3195, 960, 1065, 195}, kWhite, Align::Centred),
    };
    // Added ahead of the strip and the swatches, so that the click areas stay in front of both.
    AddColourClickAreas(c);
    c.insert(c.end(), {
                          Label("Label9", strip, {1350, 15, 2655, 195}, kWindowText, Align::Left, Event::Press),
                          Label("Label10", strip, {1365, 30, 2670, 195}, kWhite, Align::Left),
                          Label("Label8", QStringLiteral("clear"), {2370, 960, 810, 195}, kWhite, Align::Centred),
                          Label("Label6", QStringLiteral("set mp name"), {1470, 960, 810, 195}, kWhite, Align::Centred),
                          Label("p2", caption, {1500, 345, 1350, 195}, kWhite, Align::Left),
                          Label("Label2", colours, {60, 30, 1350, 195}, kBlack, Align::Left),
                          Label("Label3", colours, {75, 45, 1350, 195}, kWhite, Align::Left),
                      });
    AddColourSwatches(c);
    // The dark copy of the symbols caption goes in front of the pictures, and its white copy,
    // Label1, behind them.
    c.push_back(Label("stat", symbols, {1395, 1425, 1350, 195}, kBlack, Align::Left));
    AddSymbolPictures(c);
    // The panels close the list because they are filled: placed any earlier, they would cover the
    // controls that lie on them. In a pair the dark border stands in front of the white one.
    c.insert(c.end(), {
                          Label("Label1", symbols, {1410, 1440, 1350, 195}, kWhite, Align::Left),
                          Panel("Shape31", {0, 0, 1305, 3270}, kWindowText),
                          Panel("Shape32", {15, 0, 1305, 3285}, kWhite),
                          Panel("Shape29", {1305, 1395, 3210, 1875}, kWindowText),
                          Panel("Shape30", {1320, 1425, 3225, 1860}, kWhite),
                          Label("Label43", QStringLiteral("X"), {4260, 45, 165, 195}, kWhite, Align::Centred),
                          Panel("Shape34", {1305, 0, 3210, 1410}, kWindowText),
                          Panel("Shape35", {1335, 15, 3210, 1410}, kWhite),
                      });
    return layout;
}

// The text-free Label5 stands ahead of both strip copies, so a press anywhere in the band across
// the top reaches Label5_MouseDown, down to 375 twips and not just on the colons.
FormLayout ViewBindsLayout() {
    const QString strip = TitleStrip(137);
    const QString close = QStringLiteral("close");
    const QString team = QStringLiteral("team message");
    const QString global = QStringLiteral("global message");
    return {"viewbinds",
            6495,
            2940,
            kBlack,
            {
                ListBox("tmes", {3270, 660, 3060, 1845}),
                ListBox("mes", {150, 660, 3060, 1845}),
                Area("Label5", {-15, -15, 6465, 390}, Event::Press),
                Label("Label2", close, {5070, 2655, 915, 195}, kBlack, Align::Centred, Event::Click),
                Label("Label1", close, {5085, 2670, 915, 195}, kWhite, Align::Centred),
                Label("p3", team, {3240, 435, 1350, 195}, kBlack, Align::Left),
                Label("p4", team, {3255, 450, 1350, 195}, kWhite, Align::Left),
                Label("p1", global, {195, 435, 1710, 195}, kBlack, Align::Left),
                Label("p2", global, {210, 450, 1350, 195}, kWhite, Align::Left),
                Label("Label9", strip, {30, 15, 6420, 195}, kWindowText, Align::Left),
                Label("Label10", strip, {45, 30, 6405, 195}, kWhite, Align::Left, Event::Press),
                Panel("Shape34", {0, 0, 6465, 2910}, kWindowText),
                Panel("Shape35", {-15, 15, 6495, 2910}, kWhite),
            }};
}

// Here the white strip, Label10, stands in front of the dark one and carries the press, the other
// way round from main. The key names are converted from ANSI text before they go into the
// multi-line box.
FormLayout BindValuesLayout() {
    const QString strip = TitleStrip(65);
    return {"bindvalues",
            3480,
            2265,
            kButtonFace,
            {
                TextBox("Text1", FromAnsi(KeyNameReference()), {150, 315, 3165, 1785}, true),
                Label("Label3", QStringLiteral("-"), {3090, 45, 165, 195}, kBlack, Align::Centred, Event::Click),
                Label("Label4", QStringLiteral("-"), {3105, 60, 165, 195}, kWhite, Align::Centred),
                Label("Label2", QStringLiteral("X"), {3225, 60, 165, 195}, kBlack, Align::Centred, Event::Click),
                Label("Label1", QStringLiteral("X"), {3240, 75, 165, 195}, kWhite, Align::Centred),
                Label("Label10", strip, {0, 60, 3105, 195}, kWhite, Align::Left, Event::Press),
                Label("Label9", strip, {-15, 45, 3075, 195}, kWindowText, Align::Left),
                Panel("Shape34", {0, 0, 3465, 2250}, kWindowText),
                Panel("Shape35", {0, 15, 3480, 2250}, kWhite),
            }};
}

}  // namespace sof2
