// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>

#include "forms/timer.h"

namespace sof2 {

// Implements Timer on a repeating QTimer and holds the latest callback. Stop halts the ticks but
// keeps the callback until Start replaces it.
class QtTimer : public Timer {
public:
    QtTimer();

    void Start(std::chrono::milliseconds interval, std::function<void()> tick) override;
    void Stop() override { timer_.stop(); }
    bool Running() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> tick_;
};

}  // namespace sof2
