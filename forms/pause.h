// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace sof2 {

// Keeps the windows alive while a pause runs.
class EventWaiter {
public:
    virtual ~EventWaiter() = default;
    // Handles pending window events, waiting for more of them no later than deadline.
    virtual void ProcessEventsUntil(std::chrono::steady_clock::time_point deadline) = 0;
};

// Waits the given seconds on a monotonic clock, handling window events
// meanwhile; returns at once for zero or fewer seconds.
void Pause(int seconds, EventWaiter& waiter);

}  // namespace sof2
