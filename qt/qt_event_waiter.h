// SPDX-License-Identifier: MIT
#pragma once

#include "forms/event_waiter.h"

namespace sof2 {

// Sleeps in Qt's event loop until an event or the deadline comes.
class QtEventWaiter : public EventWaiter {
public:
    void ProcessEventsUntil(std::chrono::steady_clock::time_point deadline) override;
};

}  // namespace sof2
