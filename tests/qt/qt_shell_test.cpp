// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QTest>

#include "forms/control_names.h"
#include "qt/qt_shell.h"
#include "support/case_name.h"
#include "support/qt_click.h"
#include "support/qt_gtest.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

// The title strips, by their names in their windows' tables.
constexpr char kMainStrip[] = "Label9", kViewerBand[] = "Label5", kReferenceStrip[] = "Label10";

// Records the left edge at every paint.
class PaintLog : public QObject {
public:
    // Kept in paint order, so entry 0 belongs to the first step of a slide.
    QList<int> lefts;

protected:
    // Returning false passes the event on, so the window still paints itself. The cast holds
    // because the filter is installed on widgets only.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) lefts << static_cast<QWidget*>(watched)->x();
        return false;
    }
};

// The six windows on Qt, with a script for their dialogs. What every shell
// does is checked by the shell contract; here is what is Qt's own.
struct Windows {
    // Declared before the shell, whose initialiser takes it; members are built in this order and
    // destroyed in reverse.
    test::ScriptedDialogs dialogs;
    QtShell shell{dialogs};
    FormWindow& main() { return shell.window(WindowId::Main); }
    FormWindow& viewBinds() { return shell.window(WindowId::ViewBinds); }
};

TEST(QtShellTest, SlideOutRepaintsAtEveryStep) {
    Windows windows;
    FormWindow& window = windows.viewBinds();
    window.move(500, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintLog paints;
    // Installed after the window is exposed, so that the paints of its first showing stay out of
    // the log.
    window.installEventFilter(&paints);
    windows.shell.program().SlideOut(WindowId::ViewBinds);
    // This has to stop the test on a mismatch, since the loop below indexes 100 entries.
    ASSERT_EQ(paints.lefts.size(), 100);
    // Each position is worked out from the start and rounded once, so rounding errors do not add
    // up. Step 1 gives 7300 / 15 = 486.67, so 487; step 3 gives 460; step 100 gives -12500 / 15 =
    // -833.33, so -833, well off the left edge.
    for (int step = 1; step <= 100; ++step)
        EXPECT_EQ(paints.lefts[step - 1], qRound((500 * 15 - 200 * step) / 15.0)) << "step " << step;
}

struct StripCase {
    const char* what;
    WindowId window;
    const char* strip;
    Qt::MouseButton button;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's text in place of its
// raw bytes.
void PrintTo(const StripCase& c, std::ostream* out) { *out << c.what; }

class QtShellStripTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(QtShellStripTest, DragsTheirWindowWithTheMouse) {
    const StripCase& c = GetParam();
    Windows windows;
    FormWindow& form = windows.shell.window(c.window);
    form.move(200, 150);
    form.show();
    const QPoint at = test::PixelOn(form, c.strip);
    QTest::mousePress(&form, c.button, {}, at);
    QTest::mouseMove(&form, at + QPoint(30, 20));
    QTest::mouseRelease(&form, c.button, {}, at + QPoint(30, 20));
    // The window moves by as much as the mouse did: (200, 150) plus (30, 20).
    EXPECT_EQ(form.pos(), QPoint(230, 170));
    // The button is up by now, so a further move must leave the window where it is.
    QTest::mouseMove(&form, at + QPoint(60, 60));
    EXPECT_EQ(form.pos(), QPoint(230, 170));
}

// The test names are made from the first field, so it has to differ between rows; GoogleTest
// rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(
    Strips, QtShellStripTest,
    ::testing::Values(StripCase{"main", WindowId::Main, kMainStrip, Qt::LeftButton},
                      StripCase{"main, middle button", WindowId::Main, kMainStrip, Qt::MiddleButton},
                      StripCase{"bindvalues, right button", WindowId::BindValues, kReferenceStrip, Qt::RightButton},
                      StripCase{"viewbinds band", WindowId::ViewBinds, kViewerBand, Qt::LeftButton},
                      StripCase{"bindvalues", WindowId::BindValues, kReferenceStrip, Qt::LeftButton}),
    [](const auto& param) { return test::CaseName(param.param.what); });

TEST(QtShellTest, PreviewDrawsTheNameInTheGamesColours) {
    Windows windows;
    windows.shell.program().ShowMain();
    FormWindow& preview = windows.shell.window(WindowId::Preview);
    // The preview sits right under main, with their left edges in line.
    EXPECT_EQ(preview.pos(), windows.main().pos() + QPoint(0, windows.main().height()));
    windows.shell.nameBox()->setText(QStringLiteral("^1Bb^4Ab"));
    const QImage image = preview.grab().toImage();
    // Antialiased text: a pixel counts by the hue it leans to.
    const auto red = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; };
    const auto blue = [](QRgb p) { return qBlue(p) > 150 && qRed(p) < 130 && qGreen(p) < 130; };
    // The three tests exclude each other: white needs every channel above 200, while red and blue
    // each need two low ones. The ground, 32 in each channel, passes none of them.
    const auto white = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; };
    // Goes column by column from the left, so the first hit has the smallest x; -1 means that no
    // pixel matched.
    const auto leftmost = [&](QRect strip, auto is) {
        for (int x = strip.left(); x <= strip.right(); ++x)
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                if (is(image.pixel(x, y))) return x;
        return -1;
    };
    // A QRect's right() is left + width - 1 and bottom() likewise, so the inclusive loops above
    // stay inside the strip.
    const auto strip = [&](LabelPlace place) {
        const PixelRect area = ToPixels(preview.layout().Named(place.name)->rect);
        return QRect(area.left, area.top, area.width, area.height);
    };
    const QRect freeForAll = strip(kFreeForAllStrip), team = strip(kTeamStrip);
    const int firstRed = leftmost(freeForAll, red), firstBlue = leftmost(freeForAll, blue);
    // The ^1 letters come before the ^4 ones, so red has to start further left. A missing blue
    // gives -1 and fails the second half as well.
    EXPECT_TRUE(firstRed >= 0 && firstBlue > firstRed) << firstRed << ' ' << firstBlue;
    EXPECT_EQ(leftmost(team, red), -1);
    EXPECT_EQ(leftmost(team, blue), -1);
    // Without this, a team strip with no text at all would pass the two checks above.
    EXPECT_GE(leftmost(team, white), 0);
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(image.pixel(8, 33) & 0xFFFFFFu, 0x202020u);  // the dark ground
}

}  // namespace
}  // namespace sof2
