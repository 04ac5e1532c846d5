// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <array>
#include <functional>
#include <memory>

#include "binds/key_names.h"
#include "forms/control_names.h"
#include "forms/palettes.h"
#include "forms/window_layouts.h"
#include "qt/form_window.h"
#include "qt/qt_surface.h"
#include "qt/window_font.h"
#include "support/case_name.h"
#include "support/handler_names.h"
#include "support/qt_click.h"
#include "support/qt_gtest.h"

namespace sof2 {
namespace {

using LayoutMaker = FormLayout (*)();

// The cases name their window by these keys, and at() throws for a name that is not here. The
// values are functions and not finished layouts, so each test starts from a fresh table.
const std::map<QString, LayoutMaker> kLayouts = {{QStringLiteral("LoadUp"), LoadUpLayout},
                                                 {QStringLiteral("main"), MainLayout},
                                                 {QStringLiteral("viewbinds"), ViewBindsLayout},
                                                 {QStringLiteral("bindvalues"), BindValuesLayout}};

// A window with its own copy of its table.
struct Form {
    // Members are made in the order they are declared, so the layout is complete when the window
    // takes it, and it is destroyed after the window. Keep layout above window.
    explicit Form(LayoutMaker make) : layout(make()), window(layout) {}
    FormLayout layout;
    FormWindow window;
};

// Every control whose trigger happens appends its handler's name to the log.
std::unique_ptr<Form> RecordingWindow(LayoutMaker make, QStringList& log) {
    // The connection holds the log by reference, so the log has to outlive the window's signals.
    // The tests declare the log before the form for that reason.
    auto form = std::make_unique<Form>(make);
    QObject::connect(&form->window, &FormWindow::activated,
                     [&log](const Control& control) { log << QString::fromStdString(test::HandlerName(control)); });
    return form;
}

QString Caption(const FormLayout& layout, std::string_view label) {
    // The result of Named is used unchecked, so the label must exist in the layout.
    return QString::fromStdString(layout.Named(label)->text);
}

using test::Pixel;

// Text is antialiased, so its ink is looked for as a range of grey.
bool AnyPixel(const QImage& image, QRect area, const std::function<bool(int grey)>& ink) {
    // QRect's bottom and right are the last pixels inside it, hence the "<=". The area must lie
    // within the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(qGray(image.pixel(x, y)))) return true;
    return false;
}

// The preview's two rows, free-for-all then team games, as painted for a name.
std::array<QImage, 2> PreviewRows(const std::string& name) {
    FormLayout layout = PreviewLayout();
    // Both strips get the same raw name before the window is made, so a difference between the two
    // rows comes from how the window paints them.
    for (const LabelPlace strip : kPreviewStrips) layout.Named(strip.name)->text = name;
    FormWindow window(layout);
    // A fixed format lets whole rows be compared with "==" and single pixels by value.
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Within the strips' edges.
    const auto row = [&](LabelPlace strip) {
        const TwipsRect r = layout.Named(strip.name)->rect;
        // A QRect made from two corner points includes the second one. Pulling it back by two
        // drops that pixel and the one before it. An edge left in the row would differ from the
        // ground and count as ink in InkEnd.
        return image.copy(
            QRect(Pixel(r.left, r.top), Pixel(r.left + r.width, r.top + r.height)).adjusted(0, 0, -2, -2));
    };
    return {row(kPreviewStrips[0]), row(kPreviewStrips[1])};
}

// The right end of the ink on the strip's dark ground.
int InkEnd(const QImage& row) {
    // The top left pixel stands for the ground, so no text may reach that corner. A row without
    // ink gives -1, which still compares correctly with the end of a drawn text.
    const QRgb ground = row.pixel(0, 0);
    int end = -1;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x)
            if (row.pixel(x, y) != ground) end = std::max(end, x);
    return end;
}

// Ink of the game's green (169, 194, 116), antialiased over the grey ground:
// white and grey ink have no tint.
bool AnyGreenInk(const QImage& row) {
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x) {
            const QRgb pixel = row.pixel(x, y);
            // The full green passes, as 194 is above 169 + 10 and above 116 + 30. Half blended
            // over a grey of 60 it is about (114, 127, 88) and still passes. In a grey all three
            // parts are equal, so the first test fails.
            if (qGreen(pixel) > qRed(pixel) + 10 && qGreen(pixel) > qBlue(pixel) + 30) return true;
        }
    return false;
}

// The window is a key of kLayouts. The point is in twips, 15 to a pixel, and is turned into a
// pixel just before the click.
struct PressCase {
    const char* what;
    const char* window;
    int x;
    int y;
    const char* handler;  // empty when no control takes the press
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.what; }

// Many points sit in pairs on both sides of an edge, to pin down which control lies in front. On
// main, x 4260 is pixel 284 and belongs to minimise, while 4275 is pixel 285 and belongs to X. A
// moved control or a changed stacking order shows up as a wrong handler in one of these rows.
const PressCase kPressCases[] = {
    {"splash picture", "LoadUp", 1000, 300, "Image1_MouseDown"},
    {"splash status text lies in front of the picture", "LoadUp", 1000, 700, ""},

    {"main title strip", "main", 1500, 100, "Label9_MouseDown"},
    {"main strip in front of the colours caption", "main", 1380, 100, "Label9_MouseDown"},
    {"main colours caption", "main", 300, 100, ""},
    {"main minimise", "main", 4150, 100, "Label40_Click"},
    {"main minimise in front of X, 4245", "main", 4245, 100, "Label40_Click"},
    {"main minimise in front of X, 4260", "main", 4260, 100, "Label40_Click"},
    {"main X", "main", 4300, 100, "Label42_Click"},
    {"main white minimise rim under X acts as X", "main", 4275, 100, "Label42_Click"},
    {"main white minimise bottom rim", "main", 4200, 210, ""},
    {"main white X right rim", "main", 4415, 100, ""},
    {"main white X bottom rim", "main", 4300, 225, ""},
    {"main set mp name", "main", 1500, 1000, "setmp_Click"},
    {"main set mp name white rim", "main", 2270, 1000, ""},
    {"main clear", "main", 2400, 1000, "Label7_Click"},
    {"main clear in front of bind message", "main", 3100, 1000, "Label7_Click"},
    {"main bind message in front of white clear", "main", 3170, 1000, "Label4_Click"},
    {"main bind message", "main", 3500, 1000, "Label4_Click"},
    {"main view all", "main", 2500, 1200, "Label38_Click"},
    {"main view all white right rim", "main", 3920, 1300, ""},
    {"main view all white bottom rim", "main", 2500, 1355, ""},
    {"main white rule", "main", 2000, 1380, ""},
    {"main first swatch", "main", 200, 400, "Label11_Click"},
    {"main click area reaches above its swatch", "main", 200, 590, "Label12_Click"},
    {"main between click areas", "main", 200, 570, ""},
    {"main last swatch", "main", 1000, 3000, "Label36_Click"},
    {"main left panel below the swatches", "main", 600, 3200, ""},
    {"main first symbol", "main", 1500, 1700, "Image1_Click"},
    {"main last symbol", "main", 4400, 2900, "Image24_Click"},
    {"main Image22 in front of Image21", "main", 4000, 1955, "Image22_Click"},
    {"main Image21 above the overlap", "main", 4000, 1940, "Image21_Click"},
    {"main between symbols", "main", 1820, 1700, ""},
    {"main symbols caption", "main", 2000, 1500, ""},

    {"viewbinds top band", "viewbinds", 100, 100, "Label5_MouseDown"},
    {"viewbinds band over the white title strip", "viewbinds", 6000, 100, "Label5_MouseDown"},
    {"viewbinds band bottom row", "viewbinds", 3000, 360, "Label5_MouseDown"},
    {"viewbinds below the band", "viewbinds", 3000, 380, ""},
    {"viewbinds right of the band", "viewbinds", 6450, 100, ""},
    {"viewbinds close", "viewbinds", 5500, 4500, "Label2_Click"},
    {"viewbinds close white right rim", "viewbinds", 5995, 4500, ""},
    {"viewbinds close white bottom rim", "viewbinds", 5500, 4655, ""},
    {"viewbinds count caption", "viewbinds", 3300, 500, ""},

    {"bindvalues title strip", "bindvalues", 1000, 150, "Label10_MouseDown"},
    {"bindvalues dark strip above the white one", "bindvalues", 1000, 50, ""},
    {"bindvalues minimise in front of the strip", "bindvalues", 3095, 100, "Label3_Click"},
    {"bindvalues minimise in front of X", "bindvalues", 3240, 100, "Label3_Click"},
    {"bindvalues X", "bindvalues", 3300, 100, "Label2_Click"},
    {"bindvalues white X right rim", "bindvalues", 3395, 100, ""},
    {"bindvalues white minimise bottom rim", "bindvalues", 3150, 245, ""},
    {"bindvalues panel", "bindvalues", 1000, 2150, ""},
};

class QtFormWindowPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(QtFormWindowPressTest, GoesToFrontMostLabelOrPicture) {
    const PressCase& c = GetParam();
    QStringList log;
    auto form = RecordingWindow(kLayouts.at(QString::fromLatin1(c.window)), log);
    form->window.show();
    // One click sends a press and a release, so it can trigger both the MouseDown and the Click
    // handlers. The point is given by position and not by control, which leaves the choice of
    // control to the window.
    QTest::mouseClick(&form->window, Qt::LeftButton, {}, Pixel(c.x, c.y));
    // The whole log is compared, so a second control answering the same click fails as well. An
    // empty handler name means that the log must stay empty.
    EXPECT_EQ(log, *c.handler ? QStringList{QString::fromLatin1(c.handler)} : QStringList());
}

// GoogleTest refuses duplicate names within a suite, so each description in the table has to stay
// distinct after CaseName has turned it into a test name.
INSTANTIATE_TEST_SUITE_P(Points, QtFormWindowPressTest, ::testing::ValuesIn(kPressCases),
                         [](const auto& param) { return test::CaseName(param.param.what); });

TEST(QtFormWindowTest, TitleStripsTakePressesOfAnyButton) {
    QStringList log;
    auto form = RecordingWindow(ViewBindsLayout, log);
    form->window.show();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        test::Click(form->window, "Label5", button);
    // Three buttons give three entries, so a strip that ignores one button or answers twice is
    // caught.
    EXPECT_EQ(log, QStringList(3, QStringLiteral("Label5_MouseDown")));
}

// As on a title bar, a right click on main's strip opens its menu.
TEST(QtFormWindowTest, ARightClickOnMainsStripAsksForItsMenu) {
    QStringList log;
    auto form = RecordingWindow(MainLayout, log);
    int menus = 0;
    // Adding the flag counts only the requests made at the pointer; a request with false leaves
    // the count as it is.
    QObject::connect(&form->window, &FormWindow::menuRequested, [&](bool atPointer) { menus += atPointer; });
    form->window.show();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        test::Click(form->window, "Label9", button);
    // Of the three clicks, the left and the middle one reach the handler. The right one gives the
    // single menu request checked below and must not be logged too.
    EXPECT_EQ(log, QStringList(2, QStringLiteral("Label9_MouseDown")));
    EXPECT_EQ(menus, 1);
}

// A swatch's or a symbol's tooltip names it and its code, before a click.
struct TooltipCase {
    // An empty tip means that the control shows none.
    const char* what;
    const char* control;
    QString tip;
};

void PrintTo(const TooltipCase& c, std::ostream* out) { *out << c.what; }

class QtFormWindowTooltipTest : public ::testing::TestWithParam<TooltipCase> {};

TEST_P(QtFormWindowTooltipTest, PalettesNameTheirEntries) {
    const TooltipCase& c = GetParam();
    QStringList log;
    auto form = RecordingWindow(MainLayout, log);
    form->window.show();
    // The tooltip belongs to the whole application, so one left from an earlier case could
    // otherwise be taken for this one.
    QToolTip::hideText();
    const QPoint pixel = test::PixelOn(form->window, c.control);
    // The event is made by hand and sent straight to the window, so the test doesn't depend on the
    // pointer resting there. It carries the position in the window and the same point on the
    // screen.
    QHelpEvent help(QEvent::ToolTip, pixel, form->window.mapToGlobal(pixel));
    QApplication::sendEvent(&form->window, &help);
    // Waits as the tip comes up, then compares what it shows.
    static_cast<void>(QTest::qWaitFor([&] { return QToolTip::text() == c.tip; }));
    // The result of the wait is dropped because this comparison reports the text that was really
    // shown. If the wait runs out, the test fails here with both texts.
    EXPECT_EQ(QToolTip::text(), c.tip);
}

INSTANTIATE_TEST_SUITE_P(
    Tooltips, QtFormWindowTooltipTest,
    ::testing::Values(TooltipCase{"red swatch", "Label14", QStringLiteral("^1: the game draws it red")},
                      TooltipCase{"the blue swatch keeps its ampersand, drawn magenta", "Label13",
                                  QStringLiteral("^&: the game draws it magenta")},
                      TooltipCase{"ringed one", "Image1", QStringLiteral("digit 1 in a ring, code 28")},
                      TooltipCase{"set mp name has none", "setmp", QString()}),
    [](const auto& param) { return test::CaseName(param.param.what); });

TEST(QtFormWindowTest, ClickNeedsPressAndReleaseOnTheSameLabel) {
    QStringList log;
    auto form = RecordingWindow(MainLayout, log);
    form->window.show();
    QTest::mousePress(&form->window, Qt::LeftButton, {}, test::PixelOn(form->window, "setmp"));
    // The release lands on another label, so neither the pressed one nor the one under the release
    // may count as clicked.
    QTest::mouseRelease(&form->window, Qt::LeftButton, {}, test::PixelOn(form->window, "Label4"));
    // Unlike the title strips, a click label answers only to the left button, so a full right
    // click on it adds nothing either.
    test::Click(form->window, "setmp", Qt::RightButton);
    EXPECT_EQ(log, QStringList());
}

struct ColonsCase {
    const char* window;
    int colons;
};

void PrintTo(const ColonsCase& c, std::ostream* out) { *out << c.window; }

class QtFormWindowColonsTest : public ::testing::TestWithParam<ColonsCase> {};

TEST_P(QtFormWindowColonsTest, TitleStripsCarryTheirColons) {
    const ColonsCase& c = GetParam();
    // Only the layout is made here; the captions are compared without a window.
    const FormLayout layout = kLayouts.at(QString::fromLatin1(c.window))();
    // Main's strip, for example, is three spaces and 56 colons, 59 characters in all. Both labels
    // must hold the same text.
    const QString strip = QStringLiteral("   ") + QString(c.colons, QLatin1Char(':'));
    EXPECT_EQ(Caption(layout, "Label9"), strip);
    EXPECT_EQ(Caption(layout, "Label10"), strip);
}

INSTANTIATE_TEST_SUITE_P(Windows, QtFormWindowColonsTest,
                         ::testing::Values(ColonsCase{"main", 56}, ColonsCase{"viewbinds", 137},
                                           ColonsCase{"bindvalues", 65}),
                         [](const auto& param) { return test::CaseName(param.param.window); });

// Sizes are in pixels, unlike the points in PressCase.
struct SizeCase {
    const char* window;
    QSize size;
    bool ownEntry;  // in the task bar
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.window; }

class QtFormWindowSizeTest : public ::testing::TestWithParam<SizeCase> {};

// Main and the splash are windows of their own, the rest tool windows.
TEST_P(QtFormWindowSizeTest, WindowsAreFramelessOfTheirSize) {
    const SizeCase& c = GetParam();
    const Form form(kLayouts.at(QString::fromLatin1(c.window)));
    EXPECT_EQ(form.window.size(), c.size);
    EXPECT_TRUE(form.window.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The type is compared apart from the other window flags, so the frameless flag does not
    // disturb it. A tool window normally gets no entry in the task bar.
    EXPECT_EQ(form.window.windowType(), c.ownEntry ? Qt::Window : Qt::Tool);
}

INSTANTIATE_TEST_SUITE_P(Windows, QtFormWindowSizeTest,
                         ::testing::Values(SizeCase{"LoadUp", QSize(163, 108), true},
                                           SizeCase{"main", QSize(304, 220), true},
                                           SizeCase{"viewbinds", QSize(433, 316), false},
                                           SizeCase{"bindvalues", QSize(232, 151), false}),
                         [](const auto& param) { return test::CaseName(param.param.window); });

TEST(QtFormWindowTest, EveryTextIsTahomaSmall) {
    const Form form(MainLayout);
    // QFontInfo tells which font is really used after matching, while QFont only repeats what was
    // asked for. The family check therefore fails where Tahoma, or a font answering to that name,
    // cannot be found.
    const QFontInfo shown(form.window.Child<QLineEdit>(kNameBox.name)->font());
    EXPECT_EQ(shown.family(), QStringLiteral("Tahoma"));
    // This is the size asked for. At 96 dots per inch 6.75 points are 9 pixels, and the number has
    // an exact binary form, so a plain comparison works.
    EXPECT_EQ(form.window.font().pointSizeF(), 6.75);
    EXPECT_EQ(shown.weight(), int(QFont::Normal));
    EXPECT_TRUE(!shown.italic() && !shown.underline() && !shown.strikeOut());
}

TEST(QtFormWindowTest, BoxesAreRealWidgetsInPlace) {
    const Form main(MainLayout);
    // Child looks the widget up by type and control name. The assertion below stops the test
    // before a missing one is used.
    auto* name = main.window.Child<QLineEdit>(kNameBox.name);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), QStringLiteral("Text1"));
    EXPECT_EQ(name->geometry(), QRect(98, 35, 193, 19));
    const Form viewer(ViewBindsLayout);
    // The two lists share their top and size. The left one covers x 10 to 213, which leaves four
    // pixels before the right one starts at 218.
    EXPECT_EQ(viewer.window.Child<QListWidget>(kGlobalMessagesBox.name)->geometry(), QRect(10, 44, 204, 123));
    EXPECT_EQ(viewer.window.Child<QListWidget>(kTeamMessagesBox.name)->geometry(), QRect(218, 44, 204, 123));
}

TEST(QtFormWindowTest, KeyNameBoxHoldsTheReferenceText) {
    const Form form(BindValuesLayout);
    auto* box = form.window.Child<QPlainTextEdit>(kKeyNamesBox.name);
    ASSERT_TRUE(box);
    QString text = box->toPlainText();
    // The box gives its lines back with a bare "\n", while the reference text has "\r\n". Without
    // this step both the length and the comparison would be off, as the 352 characters count each
    // line end as two.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    EXPECT_EQ(text.size(), 352);
    EXPECT_EQ(text, QString::fromLatin1(KeyNameReference()));
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(box->isReadOnly());
}

TEST(QtFormWindowTest, MainIsPaintedAsBevelledPanelsOnBlack) {
    Form form(MainLayout);
    const QImage image = form.window.grab().toImage();
    // The mask drops the alpha byte, so the expected values can be written as plain red, green and
    // blue.
    auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
    EXPECT_EQ(at(30, 100), 0xC0C0C0u);  // left panel between swatch columns
    EXPECT_EQ(at(0, 100), 0x000000u);   // its dark border
    EXPECT_EQ(at(40, 217), 0x000000u);
    EXPECT_EQ(at(40, 218), 0xFFFFFFu);  // white edge of the panel behind
    // At this height the pixels from 300 to 303 run black border, grey panel, white edge, black
    // ground. The window is 304 wide, so 303 is its last column. A shift of one pixel breaks at
    // least one of these checks.
    EXPECT_EQ(at(300, 50), 0x000000u);  // upper right panel border
    EXPECT_EQ(at(301, 50), 0xC0C0C0u);
    EXPECT_EQ(at(302, 50), 0xFFFFFFu);
    EXPECT_EQ(at(150, 92), 0xFFFFFFu);  // the white rule
    EXPECT_EQ(at(303, 50), 0x000000u);  // black ground, right
    EXPECT_EQ(at(303, 150), 0x000000u);
    EXPECT_EQ(at(150, 219), 0x000000u);  // and bottom
    EXPECT_EQ(at(60, 219), 0x000000u);
    // "X" in black with its white shadow over the grey panel.
    EXPECT_TRUE(AnyPixel(image, QRect(283, 2, 11, 13), [](int grey) { return grey < 0x60; }));
    // This area is the one above moved one pixel right and down, where the shadow falls. The
    // ranges of grey leave out the panel itself: 0xC0 is neither below 0x60 nor above 0xF0.
    EXPECT_TRUE(AnyPixel(image, QRect(284, 3, 11, 13), [](int grey) { return grey > 0xF0; }));
}

TEST(QtFormWindowTest, SwatchesShowTheirColours) {
    Form form(MainLayout);
    const QImage image = form.window.grab().toImage();
    for (const auto& entry : ColourPalette()) {
        // The centre is worked out in twips and then turned into a pixel. It keeps well away from
        // the swatch's edge, where another colour may be painted.
        const QPoint centre = Pixel(entry.shapeLeft + kSwatchWidth / 2, entry.shapeTop + kSwatchHeight / 2);
        EXPECT_EQ(image.pixel(centre) & 0xFFFFFFu, entry.fill);
    }
}

TEST(QtFormWindowTest, SymbolPicturesStandInPlace) {
    Form form(MainLayout);
    const QImage image = form.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const auto& entry : SymbolPalette()) {
        const QImage picture = PictureNamed(SymbolPictureName(entry.code)).toImage();
        // The palette holds twips and the picture pixels, so the size is divided before the two
        // are compared. A picture of the wrong size fails here and not only as a mismatch in the
        // window.
        EXPECT_EQ(picture.size(), QSize(entry.width, entry.height) / kTwipsPerPixel);
        // The bottom row of Image21 lies under Image22, so the rows above it are compared.
        const QSize compared(picture.width(), picture.height() - 1);
        // The copy starts at the symbol's own corner, so a picture drawn one pixel off fails even
        // when its content is right. Both sides are brought to the same format, without alpha,
        // before the comparison.
        const QImage shown = image.copy(QRect(Pixel(entry.left, entry.top), compared));
        EXPECT_TRUE(shown == picture.convertToFormat(QImage::Format_RGB32).copy(QRect({0, 0}, compared)))
            << entry.image;
    }
    // Olive ground under the glyph, panel grey where the picture is wider.
    const QImage wide = PictureNamed(SymbolPictureName(14)).toImage();
    EXPECT_EQ(wide.pixel(1, 1) & 0xFFFFFFu, 0x3D4A1Fu);
    // The glyph's ground ends before column 35 in this picture, and the rest has the panel's
    // colour, so the extra width does not show in the window.
    EXPECT_EQ(wide.pixel(35, 10) & 0xFFFFFFu, 0xC0C0C0u);
}

TEST(QtFormWindowTest, ViewerAndReferenceShowTheirBevels) {
    Form viewer(ViewBindsLayout);
    const QImage v = viewer.window.grab().toImage();
    EXPECT_EQ(v.pixel(430, 100) & 0xFFFFFFu, 0x000000u);
    // The viewer is 433 wide, so its white edge at 431 is followed by one last black column at
    // 432.
    EXPECT_EQ(v.pixel(431, 100) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(v.pixel(200, 194) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(v.pixel(432, 100) & 0xFFFFFFu, 0x000000u);
    EXPECT_EQ(v.pixel(5, 185) & 0xFFFFFFu, 0xC0C0C0u);

    Form reference(BindValuesLayout);
    const QImage r = reference.window.grab().toImage();
    EXPECT_EQ(r.pixel(230, 75) & 0xFFFFFFu, 0x000000u);
    // Here the white edge is the last column itself, as the window is 232 wide. The next check
    // finds the same at the bottom, where row 150 is the last of 151.
    EXPECT_EQ(r.pixel(231, 75) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(r.pixel(100, 150) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(r.pixel(5, 145) & 0xFFFFFFu, 0xC0C0C0u);
}

// "^^" is kept in both kinds of game, and where the game draws text a
// caret starts a code when neither a caret nor the end follows it.
TEST(QtFormWindowTest, PreviewKeepsDoubledCaretsAndDrawsThemAsTheGameDoes) {
    // In "Kitty^^" the first caret is followed by a caret and the second by the end, so neither
    // starts a code and both are drawn. The row must therefore reach further right than plain
    // "Kitty".
    const auto kitty = PreviewRows("Kitty^^");
    const auto plain = PreviewRows("Kitty");
    const auto aCaret = PreviewRows("a^^b");      // "a^", then green for what follows
    const auto whiteAfter = PreviewRows("a^^7");  // "a^", then white
    // The second caret and the "b" form the colour code, and the "c" is the first letter drawn in
    // green. The row needs this letter, because a code with nothing after it leaves no ink.
    const auto greenAfter = PreviewRows("a^^bc");
    for (std::size_t row = 0; row < 2; ++row) {
        SCOPED_TRACE(row == 0 ? "free-for-all" : "team games");
        EXPECT_GT(InkEnd(kitty[row]), InkEnd(plain[row]) + 4);
        // "a^^b" and "a^^7" end in different codes with no text after them, so both show just "a^"
        // and the rows must match pixel for pixel.
        EXPECT_TRUE(aCaret[row] == whiteAfter[row]);
        // One caret has to remain visible after the "a". If the pair were dropped, the ink would
        // end where that of a lone "a" does.
        EXPECT_TRUE(InkEnd(aCaret[row]) > InkEnd(PreviewRows("a")[row]) + 2);
        EXPECT_TRUE(AnyGreenInk(greenAfter[row]));
        EXPECT_FALSE(AnyGreenInk(aCaret[row]));
    }
}

// The game draws a symbol in the colour of the text around it.
TEST(QtFormWindowTest, PreviewDrawsSymbolsInTheirColour) {
    // The byte 0x1C is 28, the code of the ringed digit 1 in the tooltip cases above. The red code
    // stands right before it, with no other text, so red ink can only come from the symbol.
    const auto rows = PreviewRows("^1\x1C");
    const auto reddish = [](const QImage& row) {
        for (int y = 0; y < row.height(); ++y)
            for (int x = 0; x < row.width(); ++x)
                if (qRed(row.pixel(x, y)) > qGreen(row.pixel(x, y)) + 60) return true;
        return false;
    };
    EXPECT_TRUE(reddish(rows[0])) << "free-for-all keeps the red";
    EXPECT_FALSE(reddish(rows[1])) << "team games drop the code: the symbol's own look";
    // With the code dropped, the row must be the same as for the bare symbol. That is stricter
    // than finding no red, as it would also catch a code drawn as text.
    EXPECT_TRUE(rows[1] == PreviewRows("\x1C")[1]);
}

TEST(QtFormWindowTest, SplashPictureFillsTheSplash) {
    Form form(LoadUpLayout);
    const QImage image = form.window.grab().toImage();
    const QImage splash(QStringLiteral(":/splash.png"));
    // The picture is one pixel larger each way than the splash window of 163 by 108. Moved up by
    // one row, it still covers the window: row 107, the last, shows row 108 of the picture. The
    // point (5, 5) in the window is thus (5, 6) in the picture.
    EXPECT_EQ(splash.size(), QSize(164, 109));
    // Shown one pixel up, as its control stands at -15 twips.
    for (const QPoint p : {QPoint(5, 5), QPoint(150, 20), QPoint(80, 100)})
        EXPECT_EQ(image.pixel(p), splash.pixel(p + QPoint(0, 1)));
}

}  // namespace
}  // namespace sof2
