// SPDX-License-Identifier: MIT
#include <QtTest>

#include "qt/qt_shell.h"
#include "support/scripted_dialogs.h"
#include "support/twips_click.h"

namespace sof2 {
namespace {

using test::Pixel;

// Press points of the title strips, in twips.
const QPoint kMainStrip(1500, 100), kViewerBand(100, 100), kReferenceStrip(1000, 150);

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

Q_DECLARE_METATYPE(sof2::WindowId)

namespace sof2 {

// The six windows on Qt, with a script for their dialogs. What every shell
// does is checked by the shell contract; here is what is Qt's own.
struct Windows {
    test::ScriptedDialogs dialogs;
    QtShell shell{dialogs};
    FormWindow& main() { return shell.window(WindowId::Main); }
    FormWindow& viewBinds() { return shell.window(WindowId::ViewBinds); }
};

class QtShellTest : public QObject {
    Q_OBJECT

private slots:
    void slideOutRepaintsAtEveryStep() {
        Windows windows;
        FormWindow& window = windows.viewBinds();
        window.move(500, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintLog paints;
        window.installEventFilter(&paints);
        windows.shell.program().SlideOut(WindowId::ViewBinds);
        QCOMPARE(paints.lefts.size(), 100);
        for (int step = 1; step <= 100; ++step)
            QCOMPARE(paints.lefts[step - 1], qRound((500 * 15 - 200 * step) / 15.0));
    }

    void stripsDragTheirWindowWithTheMouse_data() {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QPoint>("strip");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("main") << WindowId::Main << kMainStrip << Qt::LeftButton;
        QTest::newRow("main, middle button") << WindowId::Main << kMainStrip << Qt::MiddleButton;
        QTest::newRow("bindvalues, right button") << WindowId::BindValues << kReferenceStrip << Qt::RightButton;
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
};

}  // namespace sof2

QTEST_MAIN(sof2::QtShellTest)
#include "qt_shell_test.moc"
