// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>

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
#include "support/qt_click.h"
#include "support/qt_gtest.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

using test::MemoryRegistry;

// The splash, its timer and the hand-over to main, on the real windows.
struct Fixture {
    // Members are built from the top down and destroyed in reverse. The driver takes the windows,
    // timer, waiter, places, user registry and dialogs, so it has to stay below them all.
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
        // Counting in place of quitting keeps the test process alive and lets a test go on after
        // the program's end was asked for.
        windows.endProgram = [this] { ++ends; };
    }
    FormWindow& loadUp() { return windows.window(WindowId::LoadUp); }
    QString Status() { return QString::fromStdString(test::CaptionOf(windows.program(), kSplashStatus)); }
    // Writes to the registry that the one place lends, not to the user's, so it works before Start
    // or while the timer is already looking.
    void InstallGame() { registry.WriteRegString(kFullGameKey, kInstallPathValue, test::GamePrefix::kInstallPath); }
    // A press on the splash's control of that name.
    void PressSplash(std::string_view control) {
        QTest::mousePress(&loadUp(), Qt::LeftButton, {}, test::PixelOn(loadUp(), control));
    }
};

TEST(QtStartupTest, FirstStartBacksUpAndHandsOverToMain) {
    Fixture f;
    // The first line ends in a bare line feed and the last has no ending; the backup compared
    // below has CR LF after both.
    test::WriteBytes(f.prefix.ConfigFile(), "seta name \"^1Foo\x1C\"\nbind F5 \"say gg\"");
    f.InstallGame();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Notes a status only when it differs from the last one noted, so polling every 20 ms
        // leaves one entry for each change.
        if (f.statuses.isEmpty() || f.statuses.back() != f.Status()) f.statuses << f.Status();
    });
    f.startup.Start();
    // Taken before any events are processed, so the first status is in the list whatever the first
    // tick does.
    f.statuses << f.Status();
    watch.start(20);
    EXPECT_TRUE(f.loadUp().isVisible());
    // The wait runs the event loop, without which neither the startup timer nor the watch would
    // tick.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.startup.TimerRunning(); }, 10000));

    EXPECT_EQ(f.statuses, (QStringList{"status: searching for SOF2", "status: backing-up files",
                                       "status: program loading...please wait"}));
    EXPECT_FALSE(f.loadUp().isVisible());
    EXPECT_TRUE(f.windows.IsShown(WindowId::Main));
    EXPECT_TRUE(f.windows.IsShown(WindowId::BindValues));
    EXPECT_EQ(f.windows.program().configDir(), std::string(test::GamePrefix::kConfigDir));
    // The program still reads the raw byte 0x1C; only the box's own text has the picture
    // character, 0x2400 + 0x1C = 0x241C.
    EXPECT_EQ(f.windows.NameBoxText(), std::string("^1Foo\x1C"));
    // The symbol shows as a glyph of its own.
    EXPECT_EQ(f.windows.nameBox()->text(), QStringLiteral("^1Foo\u241C"));
    EXPECT_EQ(test::ReadBytes(f.prefix.BackupFile()), "seta name \"^1Foo\x1C\"\r\nbind F5 \"say gg\"\r\n");
    EXPECT_EQ(f.registry.ReadRegString(kOwnKey, kBackupRecordValue), std::string("Yes"));
    EXPECT_TRUE(f.dialogs.transcript.empty());
    EXPECT_EQ(f.ends, 0);
}

TEST(QtStartupTest, NotFoundWaitsForAPressOrTheGame) {
    Fixture f;
    f.startup.Start();
    // The result is dropped because the assertion after it compares the status again and, on
    // failure, prints the text that was there.
    static_cast<void>(
        QTest::qWaitFor([&] { return f.Status() == QStringLiteral("SOF2 could not be located | click to exit"); }));
    ASSERT_EQ(f.Status(), QStringLiteral("SOF2 could not be located | click to exit"));
    EXPECT_TRUE(f.windows.program().notFound());
    // Not found is no final state: the timer goes on, which the late install below depends on.
    EXPECT_TRUE(f.startup.TimerRunning());

    f.PressSplash("stat");  // the status text, which takes no presses
    EXPECT_EQ(f.ends, 0);
    f.PressSplash("Image1");
    EXPECT_EQ(f.ends, 1);

    // The lookup runs on every tick: the game installed late is found.
    f.registry.WriteRegString(kOwnKey, kBackupRecordValue, "Yes");
    // With the backup already recorded as "Yes", startup goes on to main and makes no backup file,
    // as the last check shows.
    f.InstallGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.windows.IsShown(WindowId::Main); }, 10000));
    EXPECT_FALSE(f.startup.TimerRunning());
    // This test writes no config file, so the name box keeps the text it starts with.
    EXPECT_EQ(f.windows.nameBox()->text(), QStringLiteral("Text1"));
    EXPECT_FALSE(std::filesystem::exists(f.prefix.BackupFile()));
}

}  // namespace
}  // namespace sof2
