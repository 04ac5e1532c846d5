// SPDX-License-Identifier: MIT
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <functional>

#include "qt/qt_shell.h"
#include "support/qt_message_lists.h"
#include "support/scripted_dialogs.h"
#include "support/twips_click.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

using test::Click;
using test::Pixel;

// Press points of the frame controls, in twips.
const QPoint kMainStrip(1500, 100), kMainMinimise(4150, 100), kMainX(4300, 100), kClear(2400, 1000);
const QPoint kViewerBand(100, 100), kViewerClose(5500, 2700);
const QPoint kReferenceStrip(1000, 150), kReferenceMinimise(3150, 100), kReferenceX(3300, 100);

// Logs the windows being hidden, in order.
class HideLog : public QObject {
public:
    QStringList hidden;
    void Watch(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) hidden << watched->objectName();
        return false;
    }
};

// Records the left edge at every paint.
class PaintLog : public QObject {
public:
    QList<int> lefts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) lefts << static_cast<QWidget*>(watched)->x();
        return false;
    }
};

}  // namespace
}  // namespace sof2

Q_DECLARE_METATYPE(std::function<void(sof2::QtShell&)>)
Q_DECLARE_METATYPE(sof2::WindowId)

namespace sof2 {

// The six windows on Qt, with a script for their dialogs.
struct Windows {
    test::ScriptedDialogs dialogs;
    QtShell shell{dialogs};
    FormWindow& loadUp() { return shell.window(WindowId::LoadUp); }
    FormWindow& main() { return shell.window(WindowId::Main); }
    FormWindow& viewBinds() { return shell.window(WindowId::ViewBinds); }
    FormWindow& bindValues() { return shell.window(WindowId::BindValues); }
};

class QtShellTest : public QObject {
    Q_OBJECT

private slots:
    void slideOutStepsLeftRepaintingEachStepThenHides() {
        Windows windows;
        FormWindow& window = windows.viewBinds();
        window.move(500, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool eventHandled = false;
        // Tied to the window, so that a tick after the test cannot reach its stack.
        QTimer::singleShot(0, &window, [&] { eventHandled = true; });
        PaintLog paints;
        window.installEventFilter(&paints);
        QElapsedTimer clock;
        clock.start();
        windows.shell.program().SlideOut(WindowId::ViewBinds);
        const auto took = clock.elapsed();
        QCOMPARE(paints.lefts.size(), 100);
        for (int step = 1; step <= 100; ++step)
            QCOMPARE(paints.lefts[step - 1], qRound((500 * 15 - 200 * step) / 15.0));
        QCOMPARE(window.x(), 500 - 1333);
        QCOMPARE(window.y(), 40);
        QVERIFY(window.isHidden());
        QVERIFY2(!eventHandled, "no event is handled during a slide");
        QVERIFY2(took >= 300, qPrintable(QString::number(took)));
    }

    void exitSlidesShownWindowsInOrderThenEnds_data() {
        QTest::addColumn<std::function<void(QtShell&)>>("setUp");
        QTest::addColumn<QStringList>("order");
        using SetUp = std::function<void(QtShell&)>;
        QTest::newRow("reference shown, viewer never opened")
            << SetUp([](QtShell&) {}) << QStringList{"bindvalues", "preview", "main", "end"};
        QTest::newRow("reference and viewer closed by their buttons") << SetUp([](QtShell& w) {
            w.Show(WindowId::ViewBinds);
            Click(w.window(WindowId::BindValues), kReferenceX);
            Click(w.window(WindowId::ViewBinds), kViewerClose);
        }) << QStringList{"preview", "main", "end"};
        QTest::newRow("reference and viewer shown") << SetUp([](QtShell& w) { w.Show(WindowId::ViewBinds); })
                                                    << QStringList{"bindvalues", "viewbinds", "preview", "main", "end"};
        QTest::newRow("minimised reference counts as shown")
            << SetUp([](QtShell& w) { Click(w.window(WindowId::BindValues), kReferenceMinimise); })
            << QStringList{"bindvalues", "preview", "main", "end"};
    }

    void exitSlidesShownWindowsInOrderThenEnds() {
        QFETCH(std::function<void(QtShell&)>, setUp);
        QFETCH(QStringList, order);
        Windows windows;
        windows.shell.program().ShowMain();
        setUp(windows.shell);
        HideLog log;
        for (const WindowId id :
             {WindowId::LoadUp, WindowId::Main, WindowId::ViewBinds, WindowId::BindValues, WindowId::Preview})
            log.Watch(windows.shell.window(id));
        windows.shell.endProgram = [&log] { log.hidden << "end"; };
        Click(windows.main(), kMainX);
        QCOMPARE(log.hidden, order);
        QVERIFY(windows.main().isHidden() && windows.bindValues().isHidden() && windows.viewBinds().isHidden());
        QVERIFY(windows.shell.window(WindowId::Preview).isHidden());
    }

    // Alt+F4 and a taskbar's Close do what the window's own close does: the
    // reference hides, main ends the program.
    void theSystemsCloseDoesWhatTheWindowsOwnCloseDoes() {
        Windows windows;
        windows.shell.program().ShowMain();
        QStringList ended;
        windows.shell.endProgram = [&ended] { ended << "end"; };
        QVERIFY(!windows.bindValues().close());
        QVERIFY(windows.bindValues().isHidden() && windows.main().isVisible());
        QVERIFY(ended.isEmpty());
        QVERIFY(!windows.main().close());
        QVERIFY(windows.main().isHidden());
        QCOMPARE(ended, QStringList{"end"});
    }

    void mainLoadShowsReferenceOnlyTheFirstTime() {
        Windows windows;
        QVERIFY(windows.bindValues().isHidden());
        windows.shell.program().ShowMain();
        QVERIFY(windows.bindValues().isVisible() && windows.main().isVisible());
        Click(windows.bindValues(), kReferenceX);
        windows.shell.program().ShowMain();
        QVERIFY(windows.bindValues().isHidden());
    }

    void minimiseLeavesTheOtherWindowsAlone() {
        Windows windows;
        windows.shell.program().ShowMain();
        windows.shell.Show(WindowId::ViewBinds);
        windows.bindValues().move(300, 200);
        Click(windows.main(), kMainMinimise);
        QVERIFY(windows.main().isMinimized());
        QVERIFY2(windows.main().windowType() != Qt::Tool, "a minimised window has a way back");
        QVERIFY(!windows.bindValues().isMinimized() && windows.bindValues().isVisible());
        QCOMPARE(windows.bindValues().pos(), QPoint(300, 200));
        QVERIFY(!windows.viewBinds().isMinimized() && windows.viewBinds().isVisible());

        windows.main().showNormal();
        QTRY_COMPARE(windows.main().windowType(), Qt::Tool);
        Click(windows.bindValues(), kReferenceMinimise);
        QVERIFY(windows.bindValues().isMinimized());
        QVERIFY(!windows.main().isMinimized() && windows.main().isVisible());
    }

    void viewerCloseHidesButKeepsItsItems() {
        Windows windows;
        Program& program = windows.shell.program();
        windows.shell.Show(WindowId::ViewBinds);
        test::MessageListOf(windows.shell, MessageList::Global)->addItem(QStringLiteral("hello"));
        program.SetCaption(kGlobalCountCaption[0], "global message: 1");
        program.SetCaption(kTeamCountCaption[0], "team message: 0");
        Click(windows.viewBinds(), kViewerClose);
        QVERIFY(windows.viewBinds().isHidden());
        windows.shell.Show(WindowId::ViewBinds);
        QCOMPARE(test::MessageListOf(windows.shell, MessageList::Global)->count(), 1);
        QCOMPARE(program.Caption(kGlobalCountCaption[0]), "global message: 1");
        QCOMPARE(program.Caption(kTeamCountCaption[0]), "team message: 0");
    }

    void stripsDragTheirWindowWithTheMouse_data() {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QPoint>("strip");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("main") << WindowId::Main << kMainStrip << Qt::LeftButton;
        QTest::newRow("main, right button") << WindowId::Main << kMainStrip << Qt::RightButton;
        QTest::newRow("viewbinds band") << WindowId::ViewBinds << kViewerBand << Qt::LeftButton;
        QTest::newRow("bindvalues") << WindowId::BindValues << kReferenceStrip << Qt::LeftButton;
    }

    void stripsDragTheirWindowWithTheMouse() {
        QFETCH(WindowId, window);
        QFETCH(QPoint, strip);
        QFETCH(Qt::MouseButton, button);
        Windows windows;
        FormWindow& form = windows.shell.window(window);
        form.move(200, 150);
        form.show();
        const QPoint at = Pixel(strip.x(), strip.y());
        QTest::mousePress(&form, button, {}, at);
        QTest::mouseMove(&form, at + QPoint(30, 20));
        QTest::mouseRelease(&form, button, {}, at + QPoint(30, 20));
        QCOMPARE(form.pos(), QPoint(230, 170));
        QTest::mouseMove(&form, at + QPoint(60, 60));
        QCOMPARE(form.pos(), QPoint(230, 170));
    }

    void paletteClicksInsertAtTheCaretOrBeforeTheSelection() {
        Windows windows;
        QLineEdit& box = *windows.shell.nameBox();
        QCOMPARE(box.text(), QStringLiteral("Text1"));
        box.setText(QStringLiteral("abcd"));
        box.setSelection(1, 2);
        Click(windows.main(), {200, 1300});  // "^1"
        QCOMPARE(box.text(), QStringLiteral("a^1bcd"));
        box.setCursorPosition(6);
        Click(windows.main(), {1642, 1792});  // code 28
        QCOMPARE(box.text(), QStringLiteral("a^1bcd\x1c"));
        // A character outside the Basic Multilingual Plane is one character.
        box.setText(QStringLiteral("\U0001F600ab"));
        box.setCursorPosition(3);
        QCOMPARE(windows.shell.NameBoxCaret(), 2u);
        Click(windows.main(), {200, 1300});
        QCOMPARE(box.text(), QStringLiteral("\U0001F600a^1b"));
        Click(windows.main(), kClear);
        QCOMPARE(box.text(), QString());
    }

    void previewDrawsTheNameInTheGamesColours() {
        Windows windows;
        windows.shell.program().ShowMain();
        FormWindow& preview = windows.shell.window(WindowId::Preview);
        QCOMPARE(preview.pos(), windows.main().pos() + QPoint(0, windows.main().height()));
        windows.shell.nameBox()->setText(QStringLiteral("^1Bb^4Ab"));
        const QImage image = preview.grab().toImage();
        // Antialiased text: a pixel counts by the hue it leans to.
        const auto red = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; };
        const auto blue = [](QRgb p) { return qBlue(p) > 150 && qRed(p) < 130 && qGreen(p) < 130; };
        const auto white = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; };
        const auto leftmost = [&](QRect strip, auto is) {
            for (int x = strip.left(); x <= strip.right(); ++x)
                for (int y = strip.top(); y <= strip.bottom(); ++y)
                    if (is(image.pixel(x, y))) return x;
            return -1;
        };
        const QRect freeForAll(7, 32, 288, 25), team(7, 76, 288, 25);
        const int firstRed = leftmost(freeForAll, red), firstBlue = leftmost(freeForAll, blue);
        QVERIFY2(firstRed >= 0 && firstBlue > firstRed,
                 qPrintable(QStringLiteral("%1 %2").arg(firstRed).arg(firstBlue)));
        QCOMPARE(leftmost(team, red), -1);
        QCOMPARE(leftmost(team, blue), -1);
        QVERIFY(leftmost(team, white) >= 0);
        QCOMPARE(image.pixel(8, 33) & 0xFFFFFFu, 0x202020u);  // the dark ground
    }

    void nameBoxKeepsControlCharacters() {
        QString all;
        for (char16_t code = 1; code <= 31; ++code) all += QChar(code);
        Windows windows;
        QLineEdit& box = *windows.shell.nameBox();
        box.setText(QStringLiteral("^1") + all + QStringLiteral("x"));
        QCOMPARE(box.text(), QStringLiteral("^1") + all + QStringLiteral("x"));
        box.setCursorPosition(2);
        Click(windows.main(), {3500, 2000});  // code 9
        QCOMPARE(box.text().size(), 2 + 31 + 1 + 1);
        QCOMPARE(box.text().at(2).unicode(), char16_t(9));
        // The name box's text goes to the operations as the file's bytes.
        windows.shell.SetNameBoxText(AnsiToUtf8("^1\x01\x1C\x1F\x80\xE9\x9D"));
        QCOMPARE(box.text().size(), 8);
        QCOMPARE(Utf8ToAnsi(windows.shell.NameBoxText()), std::string("^1\x01\x1C\x1F\x80\xE9\x9D"));
    }
};

}  // namespace sof2

QTEST_MAIN(sof2::QtShellTest)
#include "qt_shell_test.moc"
