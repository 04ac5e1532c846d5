// SPDX-License-Identifier: MIT
#include "win32/win32_startup.h"

namespace sof2 {

Win32Startup::Win32Startup(Win32Shell& shell, GamePlaces& places, Registry& user, Dialogs& dialogs)
    : shell_(shell), splash_(shell.program(), shell, *this), routine_(places, user, dialogs, splash_) {}

Win32Startup::~Win32Startup() { StopTimer(); }

// The timer belongs to the splash, which lives as long as the program, and
// its id is this object.
void Win32Startup::Start() {
    shell_.Show(WindowId::LoadUp);
    timerRunning_ = SetTimer(shell_.window(WindowId::LoadUp).handle(), reinterpret_cast<UINT_PTR>(this),
                             static_cast<UINT>(kStartupTick.count()), Tick) != 0;
}

void Win32Startup::StopTimer() {
    if (!timerRunning_) return;
    KillTimer(shell_.window(WindowId::LoadUp).handle(), reinterpret_cast<UINT_PTR>(this));
    timerRunning_ = false;
}

void CALLBACK Win32Startup::Tick(HWND, UINT, UINT_PTR self, DWORD) {
    reinterpret_cast<Win32Startup*>(self)->routine_.Tick();
}

}  // namespace sof2
