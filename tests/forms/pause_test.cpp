// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <thread>

#include "forms/pause.h"

namespace sof2 {
namespace {

using Clock = std::chrono::steady_clock;

// Stands in for the event loop: handles "events" in short naps.
struct NappingWaiter : EventWaiter {
    int calls = 0;
    Clock::time_point lastDeadline{};
    void ProcessEventsUntil(Clock::time_point deadline) override {
        ++calls;
        lastDeadline = deadline;
        std::this_thread::sleep_until(std::min(deadline, Clock::now() + std::chrono::milliseconds(20)));
    }
};

TEST(Pause, OneSecondStaysWithinHalfASecondEitherSide) {
    NappingWaiter waiter;
    const auto start = Clock::now();
    Pause(1, waiter);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(500));
    EXPECT_LE(took, std::chrono::milliseconds(1500));
    // The windows were served all along, not once at the end.
    EXPECT_GT(waiter.calls, 10);
    EXPECT_NEAR(std::chrono::duration<double>(waiter.lastDeadline - start).count(), 1.0, 0.1);
}

TEST(Pause, NothingToWaitForReturnsAtOnce) {
    for (const int seconds : {0, -1, -2147483647}) {
        NappingWaiter waiter;
        Pause(seconds, waiter);
        EXPECT_EQ(waiter.calls, 0) << seconds;
    }
}

}  // namespace
}  // namespace sof2
