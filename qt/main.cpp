// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/system_command_line.h"
#include "forms/startup_driver.h"
#include "launchers/game_keys.h"
#include "launchers/game_places.h"
#include "platform/heap.h"
#include "platform/registry.h"
#include "qt/display_check.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_event_waiter.h"
#include "qt/qt_shell.h"
#include "qt/qt_timer.h"
#include "startup/game_location.h"

int main(int argc, char** argv) {
    // A command runs without windows, so without a display.
    if (argc > 1) return sof2::RunSystemCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto why = sof2::WhyNoDisplay()) {
        std::fprintf(stderr, "sof2name: %s (the commands run without one: sof2name --help lists them)\n", why->c_str());
        return 1;
    }
    sof2::KeepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(sof2::kDialogTitle));
    // The icon of main's task-bar entry, and the desktop file that names it.
    QIcon icon;
    for (const char* size : {"48", "64", "256"})
        icon.addFile(QStringLiteral(":/icons/sof2name-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvane.sof2name"));
    // The frameless tool windows do not count as open windows for Qt, so the
    // closing of any message box would otherwise end the program; it ends only
    // through the "X" of main or the splash.
    QApplication::setQuitOnLastWindowClosed(false);
    sof2::QtDialogs dialogs;
    sof2::QtShell shell(dialogs);
    const auto places = sof2::MakeSystemGamePlaces(sof2::GameKeys(), sof2::SystemFiles());
    const auto user = sof2::MakeUserRegistry(sof2::SystemFiles());
    shell.program().KeepPlacesIn(*user);
    sof2::QtTimer timer;
    sof2::QtEventWaiter waiter;
    sof2::StartupDriver startup(shell.program(), shell, timer, waiter, *places, *user, dialogs);
    startup.Start();
    return app.exec();
}
