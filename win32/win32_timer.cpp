// SPDX-License-Identifier: MIT
#include "win32/win32_timer.h"

#include <utility>

namespace sof2 {

// Runs a callback on a window's timer whose id is this object's address, which is how the static
// Tick finds the object; the callback is stored before the timer can fire.
void Win32Timer::Start(std::chrono::milliseconds interval, std::function<void()> tick) {
    tick_ = std::move(tick);
    running_ = SetTimer(window_, reinterpret_cast<UINT_PTR>(this), static_cast<UINT>(interval.count()), Tick) != 0;
}

void Win32Timer::Stop() {
    if (!running_) return;
    KillTimer(window_, reinterpret_cast<UINT_PTR>(this));
    running_ = false;
}

void CALLBACK Win32Timer::Tick(HWND, UINT, UINT_PTR self, DWORD) { reinterpret_cast<Win32Timer*>(self)->tick_(); }

}  // namespace sof2
