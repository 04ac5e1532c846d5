// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>

#include "forms/splash.h"
#include "qt/qt_event_waiter.h"
#include "qt/qt_shell.h"
#include "startup/startup_routine.h"

namespace sof2 {

// The splash's timer Timer1, running the start-up routine on every tick
// until the hand-over to main.
class QtStartup : private StartupHost {
public:
    // places holds the game's installations; user keeps the player's choice
    // among several.
    QtStartup(QtShell& shell, GamePlaces& places, Registry& user, Dialogs& dialogs);

    // Shows the splash and starts Timer1.
    void Start();

    bool TimerRunning() const { return timer_.isActive(); }

private:
    EventWaiter& Waiter() override { return waiter_; }
    void StopTimer() override { timer_.stop(); }

    QtShell& shell_;
    QtEventWaiter waiter_;
    Splash splash_;
    StartupRoutine routine_;
    QTimer timer_;
};

}  // namespace sof2
