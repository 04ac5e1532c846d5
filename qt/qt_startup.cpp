// SPDX-License-Identifier: MIT
#include "qt/qt_startup.h"

namespace sof2 {

// Connects the timer's timeout to the routine's Tick; no tick comes until Start has shown the
// splash and started the timer.
QtStartup::QtStartup(QtShell& shell, GamePlaces& places, Registry& user, Dialogs& dialogs)
    : shell_(shell), splash_(shell.program(), shell, *this), routine_(places, user, dialogs, splash_) {
    timer_.setInterval(kStartupTick);
    QObject::connect(&timer_, &QTimer::timeout, [this] { routine_.Tick(); });
}

void QtStartup::Start() {
    shell_.Show(WindowId::LoadUp);
    timer_.start();
}

}  // namespace sof2
