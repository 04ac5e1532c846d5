// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "forms/timer.h"

namespace sof2::test {

// A timer that ticks only when the test says so.
class FakeTimer : public Timer {
public:
    std::chrono::milliseconds interval{0};
    int starts = 0;

    void Start(std::chrono::milliseconds every, std::function<void()> tick) override {
        interval = every;
        tick_ = std::move(tick);
        running_ = true;
        ++starts;
    }
    void Stop() override { running_ = false; }
    bool Running() const override { return running_; }

    // A tick as the event loop would deliver it: none while stopped.
    void Tick() {
        if (running_) tick_();
    }

private:
    std::function<void()> tick_;
    bool running_ = false;
};

}  // namespace sof2::test
