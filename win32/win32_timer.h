// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include "forms/timer.h"

namespace sof2 {

// A timer of a window, which lives as long as the program; its id is this object.
class Win32Timer : public Timer {
public:
    explicit Win32Timer(HWND window) : window_(window) {}
    ~Win32Timer() override { Stop(); }
    Win32Timer(const Win32Timer&) = delete;
    Win32Timer& operator=(const Win32Timer&) = delete;

    void Start(std::chrono::milliseconds interval, std::function<void()> tick) override;
    void Stop() override;
    bool Running() const override { return running_; }

private:
    static void CALLBACK Tick(HWND window, UINT message, UINT_PTR self, DWORD time);

    HWND window_;
    std::function<void()> tick_;
    bool running_ = false;
};

}  // namespace sof2
