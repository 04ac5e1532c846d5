// SPDX-License-Identifier: MIT
#include "qt/qt_timer.h"

#include <utility>

namespace sof2 {

// Connects once to whatever tick_ holds at the time, so a later Start swaps callback and interval
// without reconnecting.
QtTimer::QtTimer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick_(); });
}

void QtTimer::Start(std::chrono::milliseconds interval, std::function<void()> tick) {
    tick_ = std::move(tick);
    timer_.start(interval);
}

}  // namespace sof2
