// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>

namespace sof2 {

// A toolkit's repeating timer: it calls back from the event loop on every
// tick until stopped.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void Start(std::chrono::milliseconds interval, std::function<void()> tick) = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};

}  // namespace sof2
