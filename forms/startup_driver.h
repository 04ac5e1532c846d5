// SPDX-License-Identifier: MIT
#pragma once

#include "forms/splash.h"
#include "forms/timer.h"
#include "startup/startup_routine.h"

namespace sof2 {

// The splash and its timer, which runs the start-up routine on every tick
// until the hand-over to main.
class StartupDriver : private StartupHost {
public:
    // places holds the game's installations; user keeps the player's choice
    // among several. The waiter keeps the windows alive in the pauses.
    StartupDriver(WindowController& program, Shell& shell, Timer& timer, EventWaiter& waiter, GamePlaces& places,
                  Registry& user, Dialogs& dialogs);
    ~StartupDriver() override;
    StartupDriver(const StartupDriver&) = delete;
    StartupDriver& operator=(const StartupDriver&) = delete;

    // Shows the splash and starts the splash's timer.
    void Start();

    bool TimerRunning() const { return timer_.Running(); }

private:
    EventWaiter& Waiter() override { return waiter_; }
    void StopTimer() override { timer_.Stop(); }

    WindowController& program_;
    Timer& timer_;
    EventWaiter& waiter_;
    Splash splash_;
    StartupRoutine routine_;
};

}  // namespace sof2
