// SPDX-License-Identifier: MIT
#pragma once

#include "forms/event_waiter.h"

namespace sof2 {

// Sleeps until a message for the program's windows or the deadline comes,
// and handles the messages.
class Win32EventWaiter : public EventWaiter {
public:
    void ProcessEventsUntil(std::chrono::steady_clock::time_point deadline) override;
};

// Handles the program's messages until it ends.
int RunMessageLoop();

}  // namespace sof2
