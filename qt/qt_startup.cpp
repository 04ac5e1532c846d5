// SPDX-License-Identifier: MIT
#include "qt/qt_startup.h"

#include <cstdlib>

#include "qt/ansi_text.h"
#include "qt/frame.h"
#include "qt/installation_choice.h"
#include "qt/qt_event_waiter.h"

namespace sof2 {

QtStartup::QtStartup(AppWindows& windows, GamePlaces& places, Registry& user, Dialogs& dialogs)
    // Nothing is being written while the splash can be pressed, so the
    // program may end on the spot, even inside a pause.
    : endProgram([] { std::_Exit(0); }), windows_(windows), routine_(places, user, dialogs, *this) {
    timer_.setInterval(kStartupTick);
    QObject::connect(&timer_, &QTimer::timeout, [this] { routine_.Tick(); });
    windows_.splashPressed = [this] { SplashPressed(); };
}

void QtStartup::Start() {
    windows_.SetStatus(QStringLiteral("status: searching for SOF2"));
    windows_.loadUp().show();
    timer_.start();
}

void QtStartup::SplashPressed() {
    if (notFound_.toInt() == 1) return endProgram();
    DragWindow(windows_.loadUp());
}

void QtStartup::SetStatus(const std::string& text) { windows_.SetStatus(QString::fromStdString(text)); }

void QtStartup::SetNotFound() { notFound_ = QStringLiteral("1"); }

std::optional<std::size_t> QtStartup::ChooseInstallation(const std::vector<std::string>& rows) {
    return AskForInstallation(rows);
}

void QtStartup::Pause(int seconds) {
    QtEventWaiter waiter;
    sof2::Pause(seconds, waiter);
}

void QtStartup::SlideOutSplash() { SlideOut(windows_.loadUp()); }

void QtStartup::ShowMain() { windows_.ShowMain(); }

void QtStartup::SetConfigDir(const std::string& configDir) { windows_.sli = FromAnsi(configDir); }

void QtStartup::SetName(const std::string& name) { windows_.mpname()->setText(FromAnsi(name)); }

void QtStartup::StopTimer() { timer_.stop(); }

}  // namespace sof2
