// SPDX-License-Identifier: MIT
#pragma once

#include "forms/splash.h"
#include "startup/startup_routine.h"
#include "win32/message_waiter.h"
#include "win32/win32_shell.h"

namespace sof2 {

// The splash's timer Timer1, running the start-up routine on every tick
// until the hand-over to main.
class Win32Startup : private StartupHost {
public:
    // places holds the game's installations; user keeps the player's choice
    // among several.
    Win32Startup(Win32Shell& shell, GamePlaces& places, Registry& user, Dialogs& dialogs);
    ~Win32Startup() override;
    Win32Startup(const Win32Startup&) = delete;
    Win32Startup& operator=(const Win32Startup&) = delete;

    // Shows the splash and starts Timer1.
    void Start();

    bool TimerRunning() const { return timerRunning_; }

private:
    EventWaiter& Waiter() override { return waiter_; }
    void StopTimer() override;
    static void CALLBACK Tick(HWND window, UINT message, UINT_PTR self, DWORD time);

    Win32Shell& shell_;
    MessageWaiter waiter_;
    Splash splash_;
    StartupRoutine routine_;
    bool timerRunning_ = false;
};

}  // namespace sof2
