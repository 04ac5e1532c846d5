// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "qt/qt_dialogs.h"
#include "qt/qt_event_waiter.h"

namespace sof2 {

class QtFoundationTest : public QObject {
    Q_OBJECT

    // Acts on the next modal box once it is up.
    template <typename Box, typename Act>
    void WhenUp(Act act) {
        QTimer::singleShot(0, [act] {
            for (int tries = 0; tries < 200; ++tries) {
                if (auto* box = qobject_cast<Box*>(QApplication::activeModalWidget())) {
                    act(box);
                    return;
                }
                QTest::qWait(10);
            }
        });
    }

private slots:
    void messageIsTitledNameAndShowsTheText() {
        QString title, text;
        WhenUp<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QtDialogs().Message("error: uncheck read-only\r\n\r\n/x/sof2mp.cfg");
        QCOMPARE(title, QStringLiteral("name"));
        QCOMPARE(text, QStringLiteral("error: uncheck read-only\r\n\r\n/x/sof2mp.cfg"));
    }

    void yesNoGivesTheButtonPressed() {
        WhenUp<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
        QVERIFY(!QtDialogs().AskYesNo("unbind?"));
        WhenUp<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QVERIFY(QtDialogs().AskYesNo("unbind?"));
    }

    void promptGivesTheAnswerOrEmptyOnCancel() {
        QString title, shown;
        WhenUp<QInputDialog>([&](QInputDialog* dialog) {
            title = dialog->windowTitle();
            shown = dialog->textValue();
            dialog->accept();
        });
        QCOMPARE(QtDialogs().Prompt("Team only? (y/n)", "n"), std::string("n"));
        QCOMPARE(title, QStringLiteral("name"));
        QCOMPARE(shown, QStringLiteral("n"));
        WhenUp<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
        QCOMPARE(QtDialogs().Prompt("bind to:", "KP_*"), std::string());
    }

    void pauseKeepsWindowsAliveAndEndsOnTime() {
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
        QVERIFY2(took >= 500 && took <= 1500, qPrintable(QString::number(took)));
        QVERIFY2(ticks > 20, "timers and redraws run during the pause");
    }
};

}  // namespace sof2

QTEST_MAIN(sof2::QtFoundationTest)
#include "qt_foundation_test.moc"
