// SPDX-License-Identifier: MIT
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <functional>

#include "qt/app_windows.h"
#include "qt/frame.h"
#include "qt/name_composer.h"
#include "support/twips_click.h"

namespace sof2 {
namespace {

using test::Click;
using test::Pixel;

// Press points of the frame controls, in twips.
const QPoint kMainStrip(1500, 100), kMainMinimise(4150, 100), kMainX(4300, 100), kClear(2400, 1000);
const QPoint kViewerBand(100, 100), kViewerClose(5500, 2700);
// Fifteen twips make a pixel, so the minimise point at 3150 is pixel 210 and the X at 3300 is
// pixel 220.
const QPoint kReferenceStrip(1000, 150), kReferenceMinimise(3150, 100), kReferenceX(3300, 100);

// Logs the windows being hidden, in order.
class HideLog : public QObject {
public:
    // The exit test also appends "end" here from its hook, so that one list shows the hides and
    // the end of the program in the order they came.
    QStringList hidden;
    // The log has to live as long as its entries are wanted. When it goes before the windows, Qt
    // takes it off their filters by itself.
    void Watch(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) hidden << watched->objectName();
        // False passes the event on, so the window still handles its own hide and the log changes
        // nothing in what it watches.
        return false;
    }
};

// Records the left edge at every paint.
class PaintLog : public QObject {
public:
    QList<int> lefts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The position is read while the paint is being delivered, so it is the place the window
        // had for that paint and not where it ended up. The cast holds because the filter is put
        // on a widget.
        if (event->type() == QEvent::Paint) lefts << static_cast<QWidget*>(watched)->x();
        return false;
    }
};

}  // namespace
}  // namespace sof2

// QtTest keeps its columns as meta types, so both function types must be declared before a table
// uses them. The macro specialises a template of Qt's, which is why it stands outside the
// namespace.
Q_DECLARE_METATYPE(std::function<void(sof2::AppWindows&)>)
Q_DECLARE_METATYPE(std::function<sof2::FormWindow&(sof2::AppWindows&)>)

namespace sof2 {

// QtTest runs each private slot as a test, and a slot ending in _data fills the table for the slot
// of the same name, which then runs once for each row. Tests that need the windows build their own
// AppWindows, so nothing moved, hidden or typed in one carries over to the next.
class AppWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void slideOutStepsLeftRepaintingEachStepThenHides() {
        AppWindows windows;
        FormWindow& window = windows.viewBinds();
        window.move(500, 40);
        window.show();
        // The first paints come with the window's appearance. Waiting for them before the log is
        // installed keeps them out of the count of 100.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool eventHandled = false;
        // A zero timer fires as soon as an event loop gets to run, so the flag tells whether the
        // slide let one run in between.
        QTimer::singleShot(0, [&] { eventHandled = true; });
        PaintLog paints;
        window.installEventFilter(&paints);
        QElapsedTimer clock;
        clock.start();
        SlideOut(window);
        const auto took = clock.elapsed();
        // A hundred logged paints for a hundred steps means that no step's repaint was put off and
        // merged with the next one.
        QCOMPARE(paints.lefts.size(), 100);
        // A step is 200 twips, or 13.33 pixels. Each place is worked out from the start and then
        // rounded, so the error does not add up: step 1 gives 7300 / 15, rounded to 487, and step
        // 100 gives -12500 / 15, rounded to -833.
        for (int step = 1; step <= 100; ++step)
            QCOMPARE(paints.lefts[step - 1], qRound((500 * 15 - 200 * step) / 15.0));
        QCOMPARE(window.x(), 500 - 1333);
        QCOMPARE(window.y(), 40);
        QVERIFY(window.isHidden());
        QVERIFY2(!eventHandled, "no event is handled during a slide");
        // Three milliseconds a step make 300 in all. There is no upper bound, so a slow machine
        // does not fail the test.
        QVERIFY2(took >= 300, qPrintable(QString::number(took)));
    }

    void exitSlidesShownWindowsInOrderThenEnds_data() {
        QTest::addColumn<std::function<void(AppWindows&)>>("setUp");
        QTest::addColumn<QStringList>("order");
        using SetUp = std::function<void(AppWindows&)>;
        // The set-up does nothing because ShowMain has already put up the reference. The viewer
        // was never shown, so it has no place in the order.
        QTest::newRow("reference shown, viewer never opened")
            << SetUp([](AppWindows&) {}) << QStringList{"bindvalues", "main", "end"};
        QTest::newRow("reference and viewer closed by their buttons") << SetUp([](AppWindows& w) {
            w.ShowViewBinds();
            Click(w.bindValues(), kReferenceX);
            Click(w.viewBinds(), kViewerClose);
        }) << QStringList{"main", "end"};
        QTest::newRow("reference and viewer shown")
            << SetUp([](AppWindows& w) { w.ShowViewBinds(); }) << QStringList{"bindvalues", "viewbinds", "main", "end"};
        // Qt still calls a minimised window visible, so the reference slides and hides like one
        // that stands on the screen.
        QTest::newRow("minimised reference counts as shown")
            << SetUp([](AppWindows& w) { Click(w.bindValues(), kReferenceMinimise); })
            << QStringList{"bindvalues", "main", "end"};
    }

    void exitSlidesShownWindowsInOrderThenEnds() {
        QFETCH(std::function<void(AppWindows&)>, setUp);
        QFETCH(QStringList, order);
        AppWindows windows;
        windows.ShowMain();
        setUp(windows);
        // The log starts after the set-up, so windows closed there by their buttons leave no
        // entry. Moving it up would add their hides to the expected order.
        HideLog log;
        // The casts give the list one element type, which a braced list in a range-for needs. The
        // splash is watched although no row names it, so a hide of it during the exit would show
        // as a wrong order.
        for (QWidget* w : {static_cast<QWidget*>(&windows.loadUp()), static_cast<QWidget*>(&windows.main()),
                           static_cast<QWidget*>(&windows.viewBinds()), static_cast<QWidget*>(&windows.bindValues())})
            log.Watch(*w);
        // The hook writes to the log and ends nothing, so the test goes on, and "end" shows that
        // the program is ended after the last window has hidden.
        windows.endProgram = [&log] { log.hidden << "end"; };
        Click(windows.main(), kMainX);
        // The list is compared right after the click with no wait, so the slides and the end must
        // have run before the click returned.
        QCOMPARE(log.hidden, order);
        QVERIFY(windows.main().isHidden() && windows.bindValues().isHidden() && windows.viewBinds().isHidden());
    }

    void mainLoadShowsReferenceOnlyTheFirstTime() {
        AppWindows windows;
        QVERIFY(windows.bindValues().isHidden());
        windows.ShowMain();
        QVERIFY(windows.bindValues().isVisible() && windows.main().isVisible());
        Click(windows.bindValues(), kReferenceX);
        // The reference was closed by its X just before. A second ShowMain must respect that and
        // not bring it back.
        windows.ShowMain();
        QVERIFY(windows.bindValues().isHidden());
    }

    void minimiseLeavesTheOtherWindowsAlone() {
        AppWindows windows;
        windows.ShowMain();
        windows.ShowViewBinds();
        windows.bindValues().move(300, 200);
        Click(windows.main(), kMainMinimise);
        QVERIFY(windows.main().isMinimized());
        // A tool window usually has no entry in the task bar, so main must be of another type
        // while minimised or the user could not restore it.
        QVERIFY2(windows.main().windowType() != Qt::Tool, "a minimised window has a way back");
        QVERIFY(!windows.bindValues().isMinimized() && windows.bindValues().isVisible());
        QCOMPARE(windows.bindValues().pos(), QPoint(300, 200));
        QVERIFY(!windows.viewBinds().isMinimized() && windows.viewBinds().isVisible());

        windows.main().showNormal();
        // The type may change back a little after showNormal returns, so the check is retried
        // while events are handled. The reference is minimised after that, with main back in its
        // usual state.
        QTRY_COMPARE(windows.main().windowType(), Qt::Tool);
        Click(windows.bindValues(), kReferenceMinimise);
        QVERIFY(windows.bindValues().isMinimized());
        QVERIFY(!windows.main().isMinimized() && windows.main().isVisible());
    }

    void viewerCloseHidesButKeepsItsItems() {
        AppWindows windows;
        windows.ShowViewBinds();
        windows.mes()->addItem(QStringLiteral("hello"));
        windows.SetCounts(QStringLiteral("global message: 1"), QStringLiteral("team message: 0"));
        Click(windows.viewBinds(), kViewerClose);
        QVERIFY(windows.viewBinds().isHidden());
        windows.ShowViewBinds();
        QCOMPARE(windows.mes()->count(), 1);
        // SetCounts takes one text for each caption and has to write it to two labels: p1 and p2
        // for the global count, p3 and p4 for the team count.
        for (const char* label : {"p1", "p2"}) QCOMPARE(windows.viewBinds().Caption(label), "global message: 1");
        for (const char* label : {"p3", "p4"}) QCOMPARE(windows.viewBinds().Caption(label), "team message: 0");
    }

    void stripsDragTheirWindowWithTheMouse_data() {
        QTest::addColumn<std::function<FormWindow&(AppWindows&)>>("window");
        QTest::addColumn<QPoint>("strip");
        QTest::addColumn<Qt::MouseButton>("button");
        using Pick = std::function<FormWindow&(AppWindows&)>;
        QTest::newRow("main") << Pick([](AppWindows& w) -> FormWindow& { return w.main(); }) << kMainStrip
                              << Qt::LeftButton;
        // The strip drags with the right button as well as the left, so a press must not be sorted
        // out by its button before the drag starts.
        QTest::newRow("main, right button")
            << Pick([](AppWindows& w) -> FormWindow& { return w.main(); }) << kMainStrip << Qt::RightButton;
        QTest::newRow("viewbinds band") << Pick([](AppWindows& w) -> FormWindow& { return w.viewBinds(); })
                                        << kViewerBand << Qt::LeftButton;
        QTest::newRow("bindvalues") << Pick([](AppWindows& w) -> FormWindow& { return w.bindValues(); })
                                    << kReferenceStrip << Qt::LeftButton;
    }

    void stripsDragTheirWindowWithTheMouse() {
        QFETCH(std::function<FormWindow&(AppWindows&)>, window);
        QFETCH(QPoint, strip);
        QFETCH(Qt::MouseButton, button);
        AppWindows windows;
        FormWindow& form = window(windows);
        form.move(200, 150);
        form.show();
        const QPoint at = Pixel(strip.x(), strip.y());
        QTest::mousePress(&form, button, {}, at);
        QTest::mouseMove(&form, at + QPoint(30, 20));
        QTest::mouseRelease(&form, button, {}, at + QPoint(30, 20));
        // The window stood at (200, 150) and the pointer went 30 right and 20 down, which gives
        // (230, 170). The release adds no movement of its own.
        QCOMPARE(form.pos(), QPoint(230, 170));
        // With no button held the pointer may wander without taking the window along, so the
        // position stays as it was at the release.
        QTest::mouseMove(&form, at + QPoint(60, 60));
        QCOMPARE(form.pos(), QPoint(230, 170));
    }

    void splashPressAndFileButtonsReachTheirHooks() {
        AppWindows windows;
        QStringList calls;
        windows.splashPressed = [&] { calls << "splash"; };
        windows.setMpNameClicked = [&] { calls << "set"; };
        windows.bindMessageClicked = [&] { calls << "bind"; };
        windows.viewBindsClicked = [&] { calls << "view"; };
        // The splash acts on the press itself, so no release is sent. The three buttons of main
        // get whole clicks.
        QTest::mousePress(&windows.loadUp(), Qt::LeftButton, {}, Pixel(1000, 300));
        Click(windows.main(), {1500, 1000});
        Click(windows.main(), {3500, 1000});
        Click(windows.main(), {2500, 1200});
        QCOMPARE(calls, (QStringList{"splash", "set", "bind", "view"}));
        QCOMPARE(windows.sli, QString());
        QCOMPARE(windows.Status(), "status: searching for SOF2");
        windows.SetStatus(QStringLiteral("status: found SOF2"));
        QCOMPARE(windows.Status(), "status: found SOF2");
    }

    void insertGoesAtTheCaretOrBeforeTheSelection_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty box, colour") << "" << 0 << 0 << "^1"
                                           << "^1";
        QTest::newRow("empty box, symbol") << "" << 0 << 0 << "\x1c"
                                           << "\x1c";
        QTest::newRow("caret in front") << "abc" << 0 << 0 << "^7"
                                        << "^7abc";
        QTest::newRow("caret behind") << "abc" << 3 << 0 << "^7"
                                      << "abc^7";
        // The expected text is split in two because c is a hex digit: "\x01c" in one piece would
        // be read as the single character 0x1C.
        QTest::newRow("caret inside") << "abc" << 2 << 0 << "\x01"
                                      << "ab\x01"
                                         "c";
        // Two characters from 1 on select "bc". The code goes in front of them and they stay,
        // whereas QLineEdit's own insert would replace them.
        QTest::newRow("selection kept behind the code") << "abcd" << 1 << 2 << "^1"
                                                        << "a^1bcd";
        QTest::newRow("codes already there stay") << "^1x" << 3 << 0 << "^1"
                                                  << "^1x^1";
    }

    void insertGoesAtTheCaretOrBeforeTheSelection() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, selected);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QLineEdit box(text);
        // Selecting from 1 over two characters leaves the cursor at 3. Inserting there would give
        // "abc^1d", so InsertAtCaret has to go by the start of the selection and not by the
        // cursor.
        if (selected > 0)
            box.setSelection(start, selected);
        else
            box.setCursorPosition(start);
        InsertAtCaret(box, code);
        QCOMPARE(box.text(), expected);
    }

    void everyPaletteEntryInsertsItsCode() {
        // The list goes by control name because codes repeat: Label20 and Label31 both give "^i",
        // and Label22 and Label26 both give "^y". With the 24 symbols below, 51 controls are
        // clicked.
        const QList<QPair<QString, QString>> colours = {
            {"Label11", "^w"}, {"Label20", "^i"}, {"Label29", "^f"}, {"Label12", "^7"}, {"Label21", "^k"},
            {"Label30", "^g"}, {"Label13", "^&"}, {"Label22", "^y"}, {"Label31", "^i"}, {"Label14", "^1"},
            {"Label23", "^m"}, {"Label32", "^4"}, {"Label19", "^6"}, {"Label28", "^n"}, {"Label37", "^b"},
            {"Label15", "^@"}, {"Label24", "^o"}, {"Label33", "^-"}, {"Label16", "^3"}, {"Label25", "^u"},
            {"Label34", "^2"}, {"Label17", "^d"}, {"Label26", "^y"}, {"Label35", "^5"}, {"Label18", "^e"},
            {"Label27", "^z"}, {"Label36", "^e"}};
        const QList<QPair<QString, int>> symbols = {
            {"Image1", 28}, {"Image5", 30}, {"Image9", 21},  {"Image13", 24}, {"Image17", 14}, {"Image21", 5},
            {"Image2", 17}, {"Image6", 19}, {"Image10", 22}, {"Image14", 25}, {"Image18", 9},  {"Image22", 16},
            {"Image3", 29}, {"Image7", 31}, {"Image11", 23}, {"Image15", 3},  {"Image19", 27}, {"Image23", 6},
            {"Image4", 18}, {"Image8", 20}, {"Image12", 2},  {"Image16", 8},  {"Image20", 7},  {"Image24", 1}};
        QList<QPair<QString, QString>> expected = colours;
        // The number becomes the character of that value, so Image1 with 28 must put U+001C in the
        // box and not the digits "28".
        for (const auto& [image, code] : symbols) expected.append({image, QString(QChar(char16_t(code)))});

        AppWindows windows;
        windows.ShowMain();
        QLineEdit& box = *windows.mpname();
        for (const auto& [control, code] : expected) {
            const Control* found = nullptr;
            for (const auto& c : windows.main().layout().controls)
                if (QString::fromStdString(c.name) == control && c.event == Event::Click) found = &c;
            QVERIFY2(found, qPrintable(control));
            // Clicked in the middle of the control, through the window itself.
            const TwipsRect& r = found->rect;
            // Emptying the box before each click makes its text the code of this one control, with
            // nothing left of the click before.
            box.clear();
            // The middle also keeps clear of the edges, where neighbours overlap: the bottom row
            // of Image21 belongs to Image22.
            Click(windows.main(), {r.left + r.width / 2, r.top + r.height / 2});
            QVERIFY2(box.text() == code, qPrintable(control + ": " + box.text()));
        }
    }

    void sameSwatchTwiceInsertsTwice() {
        AppWindows windows;
        windows.mpname()->clear();
        Click(windows.main(), {200, 700});  // "^7"
        Click(windows.main(), {200, 700});
        QCOMPARE(windows.mpname()->text(), "^7^7");
    }

    void clearEmptiesTheBox() {
        AppWindows windows;
        QCOMPARE(windows.mpname()->text(), "Text1");
        Click(windows.main(), kClear);
        QCOMPARE(windows.mpname()->text(), QString());
        // A second click finds the box already empty and must leave it so.
        Click(windows.main(), kClear);
        QCOMPARE(windows.mpname()->text(), QString());
    }

    void nameBoxKeepsControlCharacters() {
        QString all;
        // The codes 1 to 31 take in the tab, the line feed and the carriage return, which a
        // one-line box might be expected to drop or turn into something else.
        for (char16_t code = 1; code <= 31; ++code) all += QChar(code);
        QLineEdit box;
        box.setText(QStringLiteral("^1") + all + QStringLiteral("x"));
        QCOMPARE(box.text(), QStringLiteral("^1") + all + QStringLiteral("x"));
        box.setCursorPosition(2);
        InsertAtCaret(box, QString(QChar(char16_t(9))));
        // Two characters of "^1", the 31 codes, the "x" and the tab just inserted make 35. The tab
        // stands at index 2, where the caret was, and has pushed code 1 to index 3.
        QCOMPARE(box.text().size(), 2 + 31 + 1 + 1);
        QCOMPARE(box.text().at(2).unicode(), char16_t(9));
    }
};

}  // namespace sof2

// The macro makes the QApplication that widgets need and runs the slots. The class is declared in
// a source file, so its moc output is included below.
QTEST_MAIN(sof2::AppWindowsTest)
#include "app_windows_test.moc"
