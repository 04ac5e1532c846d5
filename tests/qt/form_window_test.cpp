// SPDX-License-Identifier: MIT
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>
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
#include "support/handler_names.h"
#include "support/twips_click.h"

namespace sof2 {
namespace {

using LayoutMaker = FormLayout (*)();

const std::map<QString, LayoutMaker> kLayouts = {{QStringLiteral("LoadUp"), LoadUpLayout},
                                                 {QStringLiteral("main"), MainLayout},
                                                 {QStringLiteral("viewbinds"), ViewBindsLayout},
                                                 {QStringLiteral("bindvalues"), BindValuesLayout}};

// A window with its own copy of its table.
struct Form {
    explicit Form(LayoutMaker make) : layout(make()), window(layout) {}
    FormLayout layout;
    FormWindow window;
};

// Every control whose trigger happens appends its handler's name to the log.
std::unique_ptr<Form> RecordingWindow(LayoutMaker make, QStringList& log) {
    auto form = std::make_unique<Form>(make);
    QObject::connect(&form->window, &FormWindow::activated,
                     [&log](const Control& control) { log << QString::fromStdString(test::HandlerName(control)); });
    return form;
}

QString Caption(const FormLayout& layout, std::string_view label) {
    return QString::fromStdString(layout.Named(label)->text);
}

using test::Pixel;

// Text is antialiased, so its ink is looked for as a range of grey.
bool AnyPixel(const QImage& image, QRect area, const std::function<bool(int grey)>& ink) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(qGray(image.pixel(x, y)))) return true;
    return false;
}

// The preview's two rows, free-for-all then team games, as painted for a name.
std::array<QImage, 2> PreviewRows(const std::string& name) {
    FormLayout layout = PreviewLayout();
    for (const LabelPlace strip : kPreviewStrips) layout.Named(strip.name)->text = name;
    FormWindow window(layout);
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Within the strips' edges.
    return {image.copy(QRect(Pixel(105, 480), Pixel(105 + 4320, 480 + 375)).adjusted(0, 0, -2, -2)),
            image.copy(QRect(Pixel(105, 1140), Pixel(105 + 4320, 1140 + 375)).adjusted(0, 0, -2, -2))};
}

// The right end of the ink on the strip's dark ground.
int InkEnd(const QImage& row) {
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
            if (qGreen(pixel) > qRed(pixel) + 10 && qGreen(pixel) > qBlue(pixel) + 30) return true;
        }
    return false;
}

}  // namespace

class FormWindowTest : public QObject {
    Q_OBJECT

private slots:
    void pressGoesToFrontMostLabelOrPicture_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("handler");
        auto row = [](const char* what, const char* window, int x, int y, const char* handler) {
            QTest::newRow(what) << window << x << y << handler;
        };
        row("splash picture", "LoadUp", 1000, 300, "Image1_MouseDown");
        row("splash status text lies in front of the picture", "LoadUp", 1000, 700, "");

        row("main title strip", "main", 1500, 100, "Label9_MouseDown");
        row("main strip in front of the colours caption", "main", 1380, 100, "Label9_MouseDown");
        row("main colours caption", "main", 300, 100, "");
        row("main minimise", "main", 4150, 100, "Label40_Click");
        row("main minimise in front of X, 4245", "main", 4245, 100, "Label40_Click");
        row("main minimise in front of X, 4260", "main", 4260, 100, "Label40_Click");
        row("main X", "main", 4300, 100, "Label42_Click");
        row("main white minimise rim under X acts as X", "main", 4275, 100, "Label42_Click");
        row("main white minimise bottom rim", "main", 4200, 210, "");
        row("main white X right rim", "main", 4415, 100, "");
        row("main white X bottom rim", "main", 4300, 225, "");
        row("main set mp name", "main", 1500, 1000, "setmp_Click");
        row("main set mp name white rim", "main", 2270, 1000, "");
        row("main clear", "main", 2400, 1000, "Label7_Click");
        row("main clear in front of bind message", "main", 3100, 1000, "Label7_Click");
        row("main bind message in front of white clear", "main", 3170, 1000, "Label4_Click");
        row("main bind message", "main", 3500, 1000, "Label4_Click");
        row("main view all", "main", 2500, 1200, "Label38_Click");
        row("main view all white right rim", "main", 3920, 1300, "");
        row("main view all white bottom rim", "main", 2500, 1355, "");
        row("main white rule", "main", 2000, 1380, "");
        row("main first swatch", "main", 200, 400, "Label11_Click");
        row("main click area reaches above its swatch", "main", 200, 590, "Label12_Click");
        row("main between click areas", "main", 200, 570, "");
        row("main last swatch", "main", 1000, 3000, "Label36_Click");
        row("main left panel below the swatches", "main", 600, 3200, "");
        row("main first symbol", "main", 1500, 1700, "Image1_Click");
        row("main last symbol", "main", 4400, 2900, "Image24_Click");
        row("main Image22 in front of Image21", "main", 4000, 1955, "Image22_Click");
        row("main Image21 above the overlap", "main", 4000, 1940, "Image21_Click");
        row("main between symbols", "main", 1820, 1700, "");
        row("main symbols caption", "main", 2000, 1500, "");

        row("viewbinds top band", "viewbinds", 100, 100, "Label5_MouseDown");
        row("viewbinds band over the white title strip", "viewbinds", 6000, 100, "Label5_MouseDown");
        row("viewbinds band bottom row", "viewbinds", 3000, 360, "Label5_MouseDown");
        row("viewbinds below the band", "viewbinds", 3000, 380, "");
        row("viewbinds right of the band", "viewbinds", 6450, 100, "");
        row("viewbinds close", "viewbinds", 5500, 2700, "Label2_Click");
        row("viewbinds close white right rim", "viewbinds", 5995, 2700, "");
        row("viewbinds close white bottom rim", "viewbinds", 5500, 2855, "");
        row("viewbinds count caption", "viewbinds", 3300, 500, "");

        row("bindvalues title strip", "bindvalues", 1000, 150, "Label10_MouseDown");
        row("bindvalues dark strip above the white one", "bindvalues", 1000, 50, "");
        row("bindvalues minimise in front of the strip", "bindvalues", 3095, 100, "Label3_Click");
        row("bindvalues minimise in front of X", "bindvalues", 3240, 100, "Label3_Click");
        row("bindvalues X", "bindvalues", 3300, 100, "Label2_Click");
        row("bindvalues white X right rim", "bindvalues", 3395, 100, "");
        row("bindvalues white minimise bottom rim", "bindvalues", 3150, 245, "");
        row("bindvalues panel", "bindvalues", 1000, 2150, "");
    }

    void pressGoesToFrontMostLabelOrPicture() {
        QFETCH(QString, window);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, handler);
        QStringList log;
        auto form = RecordingWindow(kLayouts.at(window), log);
        form->window.show();
        QTest::mouseClick(&form->window, Qt::LeftButton, {}, Pixel(x, y));
        QCOMPARE(log, handler.isEmpty() ? QStringList() : QStringList{handler});
    }

    void titleStripsTakePressesOfAnyButton() {
        QStringList log;
        auto form = RecordingWindow(ViewBindsLayout, log);
        form->window.show();
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::mouseClick(&form->window, button, {}, Pixel(100, 100));
        QCOMPARE(log, QStringList(3, QStringLiteral("Label5_MouseDown")));
    }

    // As on a title bar, a right click on main's strip opens its menu.
    void aRightClickOnMainsStripAsksForItsMenu() {
        QStringList log;
        auto form = RecordingWindow(MainLayout, log);
        int menus = 0;
        QObject::connect(&form->window, &FormWindow::menuRequested, [&](bool atPointer) { menus += atPointer; });
        form->window.show();
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::mouseClick(&form->window, button, {}, Pixel(1500, 100));
        QCOMPARE(log, QStringList(2, QStringLiteral("Label9_MouseDown")));
        QCOMPARE(menus, 1);
    }

    // A swatch's or a symbol's tooltip names it and its code, before a click.
    void palettesNameTheirEntriesInTooltips_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("tip");
        QTest::newRow("red swatch") << QPoint(200, 1300) << QStringLiteral("red, ^1");
        QTest::newRow("blue swatch keeps its ampersand") << QPoint(200, 1000) << QStringLiteral("blue, ^&");
        QTest::newRow("ringed one") << QPoint(1642, 1792) << QStringLiteral("digit 1 in a ring, code 28");
        QTest::newRow("set mp name has none") << QPoint(1500, 1000) << QString();
    }

    void palettesNameTheirEntriesInTooltips() {
        QFETCH(QPoint, at);
        QFETCH(QString, tip);
        QStringList log;
        auto form = RecordingWindow(MainLayout, log);
        form->window.show();
        QToolTip::hideText();
        const QPoint pixel = Pixel(at.x(), at.y());
        QHelpEvent help(QEvent::ToolTip, pixel, form->window.mapToGlobal(pixel));
        QApplication::sendEvent(&form->window, &help);
        QTRY_COMPARE(QToolTip::text(), tip);
    }

    void clickNeedsPressAndReleaseOnTheSameLabel() {
        QStringList log;
        auto form = RecordingWindow(MainLayout, log);
        form->window.show();
        QTest::mousePress(&form->window, Qt::LeftButton, {}, Pixel(1500, 1000));
        QTest::mouseRelease(&form->window, Qt::LeftButton, {}, Pixel(3500, 1000));
        QTest::mouseClick(&form->window, Qt::RightButton, {}, Pixel(1500, 1000));
        QCOMPARE(log, QStringList());
    }

    void titleStripsCarryTheirColons_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("colons");
        QTest::newRow("main") << "main" << 56;
        QTest::newRow("viewbinds") << "viewbinds" << 137;
        QTest::newRow("bindvalues") << "bindvalues" << 65;
    }

    void titleStripsCarryTheirColons() {
        QFETCH(QString, window);
        QFETCH(int, colons);
        const FormLayout layout = kLayouts.at(window)();
        const QString strip = QStringLiteral("   ") + QString(colons, QLatin1Char(':'));
        QCOMPARE(Caption(layout, "Label9"), strip);
        QCOMPARE(Caption(layout, "Label10"), strip);
    }

    void windowsAreFramelessToolsOfTheirSize_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::newRow("LoadUp") << "LoadUp" << QSize(163, 108);
        QTest::newRow("main") << "main" << QSize(304, 220);
        QTest::newRow("viewbinds") << "viewbinds" << QSize(433, 196);
        QTest::newRow("bindvalues") << "bindvalues" << QSize(232, 151);
    }

    void windowsAreFramelessToolsOfTheirSize() {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        const Form form(kLayouts.at(window));
        QCOMPARE(form.window.size(), size);
        QVERIFY(form.window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(form.window.windowType(), Qt::Tool);
    }

    void everyTextIsTahomaSmall() {
        const Form form(MainLayout);
        const QFontInfo shown(form.window.Child<QLineEdit>(kNameBox.name)->font());
        QCOMPARE(shown.family(), QStringLiteral("Tahoma"));
        QCOMPARE(form.window.font().pointSizeF(), 6.75);
        QCOMPARE(shown.weight(), int(QFont::Normal));
        QVERIFY(!shown.italic() && !shown.underline() && !shown.strikeOut());
    }

    void boxesAreRealWidgetsInPlace() {
        const Form main(MainLayout);
        auto* name = main.window.Child<QLineEdit>(kNameBox.name);
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Text1"));
        QCOMPARE(name->geometry(), QRect(98, 35, 193, 19));
        const Form viewer(ViewBindsLayout);
        QCOMPARE(viewer.window.Child<QListWidget>(kGlobalMessagesBox.name)->geometry(), QRect(10, 44, 204, 123));
        QCOMPARE(viewer.window.Child<QListWidget>(kTeamMessagesBox.name)->geometry(), QRect(218, 44, 204, 123));
    }

    void keyNameBoxHoldsTheReferenceText() {
        const Form form(BindValuesLayout);
        auto* box = form.window.Child<QPlainTextEdit>(kKeyNamesBox.name);
        QVERIFY(box);
        QString text = box->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QCOMPARE(text.size(), 352);
        QCOMPARE(text, QString::fromLatin1(KeyNameReference()));
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!box->isReadOnly());
    }

    void mainIsPaintedAsBevelledPanelsOnBlack() {
        Form form(MainLayout);
        const QImage image = form.window.grab().toImage();
        auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
        QCOMPARE(at(30, 100), 0xC0C0C0u);  // left panel between swatch columns
        QCOMPARE(at(0, 100), 0x000000u);   // its dark border
        QCOMPARE(at(40, 217), 0x000000u);
        QCOMPARE(at(40, 218), 0xFFFFFFu);  // white edge of the panel behind
        QCOMPARE(at(300, 50), 0x000000u);  // upper right panel border
        QCOMPARE(at(301, 50), 0xC0C0C0u);
        QCOMPARE(at(302, 50), 0xFFFFFFu);
        QCOMPARE(at(150, 92), 0xFFFFFFu);  // the white rule
        QCOMPARE(at(303, 50), 0x000000u);  // black ground, right
        QCOMPARE(at(303, 150), 0x000000u);
        QCOMPARE(at(150, 219), 0x000000u);  // and bottom
        QCOMPARE(at(60, 219), 0x000000u);
        // "X" in black with its white shadow over the grey panel.
        QVERIFY(AnyPixel(image, QRect(283, 2, 11, 13), [](int grey) { return grey < 0x60; }));
        QVERIFY(AnyPixel(image, QRect(284, 3, 11, 13), [](int grey) { return grey > 0xF0; }));
    }

    void swatchesShowTheirColours() {
        Form form(MainLayout);
        const QImage image = form.window.grab().toImage();
        for (const auto& entry : ColourPalette()) {
            const QPoint centre = Pixel(entry.shapeLeft + kSwatchWidth / 2, entry.shapeTop + kSwatchHeight / 2);
            QCOMPARE(image.pixel(centre) & 0xFFFFFFu, entry.fill);
        }
    }

    void symbolPicturesStandInPlace() {
        Form form(MainLayout);
        const QImage image = form.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const auto& entry : SymbolPalette()) {
            const QImage picture = PictureNamed(SymbolPictureName(entry.code)).toImage();
            QCOMPARE(picture.size(), QSize(entry.width, entry.height) / kTwipsPerPixel);
            // The bottom row of Image21 lies under Image22, so the rows above it are compared.
            const QSize compared(picture.width(), picture.height() - 1);
            const QImage shown = image.copy(QRect(Pixel(entry.left, entry.top), compared));
            QVERIFY2(shown == picture.convertToFormat(QImage::Format_RGB32).copy(QRect({0, 0}, compared)),
                     entry.image.c_str());
        }
        // Olive ground under the glyph, panel grey where the picture is wider.
        const QImage wide = PictureNamed(SymbolPictureName(14)).toImage();
        QCOMPARE(wide.pixel(1, 1) & 0xFFFFFFu, 0x3D4A1Fu);
        QCOMPARE(wide.pixel(35, 10) & 0xFFFFFFu, 0xC0C0C0u);
    }

    void viewerAndReferenceShowTheirBevels() {
        Form viewer(ViewBindsLayout);
        const QImage v = viewer.window.grab().toImage();
        QCOMPARE(v.pixel(430, 100) & 0xFFFFFFu, 0x000000u);
        QCOMPARE(v.pixel(431, 100) & 0xFFFFFFu, 0xFFFFFFu);
        QCOMPARE(v.pixel(200, 194) & 0xFFFFFFu, 0xFFFFFFu);
        QCOMPARE(v.pixel(432, 100) & 0xFFFFFFu, 0x000000u);
        QCOMPARE(v.pixel(5, 185) & 0xFFFFFFu, 0xC0C0C0u);

        Form reference(BindValuesLayout);
        const QImage r = reference.window.grab().toImage();
        QCOMPARE(r.pixel(230, 75) & 0xFFFFFFu, 0x000000u);
        QCOMPARE(r.pixel(231, 75) & 0xFFFFFFu, 0xFFFFFFu);
        QCOMPARE(r.pixel(100, 150) & 0xFFFFFFu, 0xFFFFFFu);
        QCOMPARE(r.pixel(5, 145) & 0xFFFFFFu, 0xC0C0C0u);
    }

    // "^^" is kept in both kinds of game, and where the game draws text a
    // caret starts a code when neither a caret nor the end follows it.
    void previewKeepsDoubledCaretsAndDrawsThemAsTheGameDoes() {
        const auto kitty = PreviewRows("Kitty^^");
        const auto plain = PreviewRows("Kitty");
        const auto aCaret = PreviewRows("a^^b");      // "a^", then green for what follows
        const auto whiteAfter = PreviewRows("a^^7");  // "a^", then white
        const auto greenAfter = PreviewRows("a^^bc");
        for (std::size_t row = 0; row < 2; ++row) {
            QVERIFY2(InkEnd(kitty[row]) > InkEnd(plain[row]) + 4, row == 0 ? "free-for-all" : "team games");
            QCOMPARE(aCaret[row], whiteAfter[row]);
            QVERIFY(InkEnd(aCaret[row]) > InkEnd(PreviewRows("a")[row]) + 2);
            QVERIFY(AnyGreenInk(greenAfter[row]));
            QVERIFY(!AnyGreenInk(aCaret[row]));
        }
    }

    // The game draws a symbol in the colour of the text around it.
    void previewDrawsSymbolsInTheirColour() {
        const auto rows = PreviewRows("^1\x1C");
        const auto reddish = [](const QImage& row) {
            for (int y = 0; y < row.height(); ++y)
                for (int x = 0; x < row.width(); ++x)
                    if (qRed(row.pixel(x, y)) > qGreen(row.pixel(x, y)) + 60) return true;
            return false;
        };
        QVERIFY2(reddish(rows[0]), "free-for-all keeps the red");
        QVERIFY2(!reddish(rows[1]), "team games drop the code: the symbol's own look");
        QVERIFY(rows[1] == PreviewRows("\x1C")[1]);
    }

    void splashPictureFillsTheSplash() {
        Form form(LoadUpLayout);
        const QImage image = form.window.grab().toImage();
        const QImage splash(QStringLiteral(":/splash.png"));
        QCOMPARE(splash.size(), QSize(164, 109));
        // Shown one pixel up, as its control stands at -15 twips.
        for (const QPoint p : {QPoint(5, 5), QPoint(150, 20), QPoint(80, 100)})
            QCOMPARE(image.pixel(p), splash.pixel(p + QPoint(0, 1)));
    }
};

}  // namespace sof2

QTEST_MAIN(sof2::FormWindowTest)
#include "form_window_test.moc"
