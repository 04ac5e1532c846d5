// SPDX-License-Identifier: MIT
#include "forms/pause.h"

#include <chrono>

namespace sof2 {

void Pause(int seconds, EventWaiter& waiter) {
    using Clock = std::chrono::steady_clock;
    // Fixed once before the loop, so a waiter that returns early is called again for the time
    // left.
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < deadline) waiter.ProcessEventsUntil(deadline);
}

}  // namespace sof2
