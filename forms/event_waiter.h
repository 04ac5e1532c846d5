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

}  // namespace sof2
