// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "support/layout_point.h"
#include "win32/form_window.h"
#include "win32/window_text.h"

namespace sof2::test {

// Handles the thread's messages until done() holds or the time is up; true
// when it holds.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

// Where a point of the window given in twips lies in its client area.
inline LPARAM At(const FormWindow& window, POINT twips) {
    const int dpi = window.scale().dpi();
    return MAKELPARAM(MulDiv(twips.x, dpi, 1440), MulDiv(twips.y, dpi, 1440));
}

// Where a press reaches the control of that name in the window's table.
inline POINT On(const FormWindow& window, std::string_view control) {
    const TwipsPoint point = PressPoint(window.layout(), control);
    return {point.x, point.y};
}

// A press and a release at a point of the window, as the system delivers them.
inline void Click(const FormWindow& window, POINT twips, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP) {
    SendMessageW(window.handle(), down, 0, At(window, twips));
    SendMessageW(window.handle(), up, 0, At(window, twips));
}

// A click on the control of that name, where a press reaches it.
inline void Click(const FormWindow& window, std::string_view control, UINT down = WM_LBUTTONDOWN,
                  UINT up = WM_LBUTTONUP) {
    Click(window, On(window, control), down, up);
}

// A window's area on the screen, or a child's in its parent's client area.
inline PixelRect AreaOf(HWND window) {
    RECT area;
    GetWindowRect(window, &area);
    // GetParent names the owner of a window that belongs to main.
    if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&area), 2);
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

}  // namespace sof2::test
