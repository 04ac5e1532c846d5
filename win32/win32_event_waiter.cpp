// SPDX-License-Identifier: MIT
#include "win32/win32_event_waiter.h"

#include <windows.h>

namespace sof2 {
namespace {

// Pumps the thread's messages: one wait bounded by a deadline, then emptying the queue, or a loop
// until WM_QUIT.
void Dispatch(MSG& message) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

void Win32EventWaiter::ProcessEventsUntil(std::chrono::steady_clock::time_point deadline) {
    // Rounded up, so that 0.4 ms left becomes a wait of 1 ms, not none.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left.count()), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
}

int RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
    return 0;
}

}  // namespace sof2
