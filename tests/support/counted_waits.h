// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include "platform/win32_file_calls.h"

namespace sof2::test {

// The system's own calls, with the waits between tries counted, not slept.
struct CountedWaits {
    Win32FileCalls calls = SystemWin32FileCalls();
    DWORD waited = 0;

    CountedWaits() {
        calls.sleep = [this](DWORD milliseconds) { waited += milliseconds; };
    }
    CountedWaits(const CountedWaits&) = delete;
    CountedWaits& operator=(const CountedWaits&) = delete;
};

}  // namespace sof2::test
