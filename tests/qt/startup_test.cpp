// SPDX-License-Identifier: MIT
#include <QLineEdit>
#include <QtTest>

#include "forms/startup_driver.h"
#include "launchers/game_keys.h"
#include "platform/native_path.h"
#include "qt/qt_event_waiter.h"
#include "qt/qt_shell.h"
#include "qt/qt_timer.h"
#include "startup/first_backup.h"
#include "startup/game_location.h"
#include "support/caption.h"
#include "support/fixed_places.h"
#include "support/game_prefix.h"
#include "support/memory_registry.h"
#include "support/scripted_dialogs.h"
#include "support/twips_click.h"

namespace sof2 {

using test::MemoryRegistry;

// The splash, its timer and the hand-over to main, on the real windows.
class StartupTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // The order of the members matters: the driver is built from the others, so it comes after
        // them and is destroyed before them.
        test::GamePrefix prefix;
        MemoryRegistry registry;
        MemoryRegistry user;
        test::FixedPlaces places{{{"Wine", {}, test::Lent(registry), SystemNativePath}}};
        test::ScriptedDialogs dialogs;
        QtShell windows{dialogs};
        QtTimer timer;
        QtEventWaiter waiter;
        StartupDriver startup{windows.program(), windows, timer, waiter, places, user, dialogs};
        QStringList statuses;
        int ends = 0;
        Fixture() {
            // The program's end becomes a count, so a press that asks for it can be checked
            // without stopping the test run.
            windows.endProgram = [this] { ++ends; };
        }
        FormWindow& loadUp() { return windows.window(WindowId::LoadUp); }
        QString Status() { return QString::fromStdString(test::CaptionOf(windows.program(), kSplashStatus)); }
        void InstallGame() { registry.WriteRegString(kFullGameKey, kInstallPathValue, test::GamePrefix::kInstallPath); }
        void PressSplash(QPoint twips) {
            // Only a press is sent, with no release, so what the tests see must come from the
            // press itself.
            QTest::mousePress(&loadUp(), Qt::LeftButton, {}, test::Pixel(twips.x(), twips.y()));
        }
    };

private slots:
    void firstStartBacksUpAndHandsOverToMain() {
        // Qt Test runs all slots on one StartupTest object, so each slot builds its own Fixture to
        // share no registry, files or windows.
        Fixture f;
        test::WriteBytes(f.prefix.ConfigFile(), "seta name \"^1Foo\x1C\"\nbind F5 \"say gg\"");
        f.InstallGame();
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            // The list grows only on a change, and the empty check comes first because back()
            // needs an element.
            if (f.statuses.isEmpty() || f.statuses.back() != f.Status()) f.statuses << f.Status();
        });
        f.startup.Start();
        // The first status is noted by hand, before the event loop has run; the watch then skips
        // it as a repeat.
        f.statuses << f.Status();
        watch.start(20);
        QVERIFY(f.loadUp().isVisible());
        // The macro processes events while it retries, which is what lets the startup timer
        // advance, for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!f.startup.TimerRunning(), 10000);

        // The whole list is compared, so a status that is missing, extra or out of order fails.
        QCOMPARE(f.statuses, (QStringList{"status: searching for SOF2", "status: backing-up files",
                                          "status: program loading...please wait"}));
        QVERIFY(!f.loadUp().isVisible());
        QVERIFY(f.windows.IsShown(WindowId::Main));
        QVERIFY(f.windows.IsShown(WindowId::BindValues));
        QCOMPARE(f.windows.program().configDir(), std::string(test::GamePrefix::kConfigDir));
        QCOMPARE(f.windows.NameBoxText(), std::string("^1Foo\x1C"));
        // The symbol shows as a glyph of its own.
        QCOMPARE(f.windows.nameBox()->text(), QStringLiteral("^1Foo\u241C"));
        // Both line endings come out as CR LF though the input had one bare line feed and none at
        // the end. As QByteArray, both values can be printed when they differ.
        QCOMPARE(QByteArray::fromStdString(test::ReadBytes(f.prefix.BackupFile())),
                 QByteArray("seta name \"^1Foo\x1C\"\r\nbind F5 \"say gg\"\r\n"));
        QCOMPARE(f.registry.ReadRegString(kOwnKey, kBackupRecordValue), std::string("Yes"));
        QVERIFY(f.dialogs.transcript.empty());
        QCOMPARE(f.ends, 0);
    }

    void notFoundWaitsForAPressOrTheGame() {
        Fixture f;
        f.startup.Start();
        // Retries with the event loop running until the status matches or the macro's default
        // timeout ends the test.
        QTRY_COMPARE(f.Status(), QStringLiteral("SOF2 could not be located | click to exit"));
        QVERIFY(f.windows.program().notFound());
        QVERIFY(f.startup.TimerRunning());

        // Places are given in twips, 15 to a pixel, so this is near pixel (82, 47).
        f.PressSplash({1230, 712});  // on the status text, which takes no presses
        QCOMPARE(f.ends, 0);
        // A place off the status text, where a press does ask for the program's end.
        f.PressSplash({300, 1400});
        QCOMPARE(f.ends, 1);

        // The lookup runs on every tick: the game installed late is found.
        f.registry.WriteRegString(kOwnKey, kBackupRecordValue, "Yes");
        // The backup record was set to "Yes" first, so finding the game now leads straight to main
        // with no backup file.
        f.InstallGame();
        QTRY_VERIFY_WITH_TIMEOUT(f.windows.IsShown(WindowId::Main), 10000);
        QVERIFY(!f.startup.TimerRunning());
        QCOMPARE(f.windows.nameBox()->text(), QStringLiteral("Text1"));
        QVERIFY(!std::filesystem::exists(f.prefix.BackupFile()));
    }
};

}  // namespace sof2

// Supplies main, which makes the application object before the test object, as widgets need, and
// runs the private slots. The moc include after it is needed because a Q_OBJECT class is defined
// in a source file.
QTEST_MAIN(sof2::StartupTest)
#include "startup_test.moc"
