// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "forms/pause.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_event_waiter.h"
#include "support/qt_gtest.h"

namespace sof2 {
namespace {

// Acts on the next modal box once it is up.
template <typename Box, typename Act>
void WhenUp(Act act) {
    // The zero timer fires only once events are processed, and the modal box's own loop does that,
    // so call WhenUp before the line that opens the box.
    QTimer::singleShot(0, [act] {
        // At most 200 tries with 10 ms between them, about two seconds; after that it returns
        // without calling act.
        for (int tries = 0; tries < 200; ++tries) {
            // The cast gives null both when no modal box is up and when the one up is of another
            // type, so either case means another try.
            if (auto* box = qobject_cast<Box*>(QApplication::activeModalWidget())) {
                act(box);
                return;
            }
            QTest::qWait(10);
        }
    });
}

TEST(QtFoundationTest, MessageIsTitledNameAndShowsTheText) {
    QString title, text;
    WhenUp<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QtDialogs().Message("error: uncheck read-only\r\n\r\n/x/sof2mp.cfg");
    EXPECT_EQ(title, QStringLiteral("name"));
    EXPECT_EQ(text, QStringLiteral("error: uncheck read-only\r\n\r\n/x/sof2mp.cfg"));
}

TEST(QtFoundationTest, YesNoGivesTheButtonPressed) {
    // A callback serves one box and is then spent, so each question needs its own WhenUp.
    WhenUp<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    EXPECT_FALSE(QtDialogs().AskYesNo("unbind?"));
    WhenUp<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(QtDialogs().AskYesNo("unbind?"));
}

TEST(QtFoundationTest, PromptGivesTheAnswerOrEmptyOnCancel) {
    QString title, shown;
    WhenUp<QInputDialog>([&](QInputDialog* dialog) {
        title = dialog->windowTitle();
        shown = dialog->textValue();
        dialog->accept();
    });
    // The dialog is accepted untouched, so the answer is the default that was passed in.
    EXPECT_EQ(QtDialogs().Prompt("Team only? (y/n)", "n"), std::string("n"));
    EXPECT_EQ(title, QStringLiteral("name"));
    EXPECT_EQ(shown, QStringLiteral("n"));
    // The default here is not empty, so an empty answer shows that cancelling does not fall back
    // on it.
    WhenUp<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(QtDialogs().Prompt("bind to:", "KP_*"), std::string());
}

TEST(QtFoundationTest, PauseKeepsWindowsAliveAndEndsOnTime) {
    QLabel label(QStringLiteral("alive"));
    label.show();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QtEventWaiter waiter;
    QElapsedTimer clock;
    clock.start();
    Pause(1, waiter);
    const auto took = clock.elapsed();
    EXPECT_GE(took, 500);
    EXPECT_LE(took, 1500);
    // A 10 ms ticker can fire about 50 times even in the shortest pause allowed above, so more
    // than 20 leaves room for a slow machine.
    EXPECT_GT(ticks, 20) << "timers and redraws run during the pause";
}

}  // namespace
}  // namespace sof2
