// SPDX-License-Identifier: MIT
#include "win32/dpi.h"

namespace sof2 {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up rather than imported, so that the program still starts on
// Windows 7, which lacks it.
GetDpiForWindowFunction FindGetDpiForWindow() {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    return reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void (*)()>(found));
}

int SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

int WindowDpi(HWND window) {
    static const GetDpiForWindowFunction getDpiForWindow = FindGetDpiForWindow();
    if (getDpiForWindow) return static_cast<int>(getDpiForWindow(window));
    return SystemDpi();
}

RECT Scale::Device(const PixelRect& area) const {
    return {Pixels(area.left), Pixels(area.top), Pixels(area.left + area.width), Pixels(area.top + area.height)};
}

SIZE Scale::WindowSize(const FormLayout& layout) const {
    const RECT area = Device(ToPixels({0, 0, layout.width, layout.height}));
    return {area.right, area.bottom};
}

int Scale::Twips(int device) const {
    const long long twips = static_cast<long long>(device) * kTwipsPerPixel * kBaseDpi;
    // Rounded down, also left of the window while the mouse is held.
    return static_cast<int>(twips >= 0 ? twips / dpi_ : -((-twips + dpi_ - 1) / dpi_));
}

}  // namespace sof2
