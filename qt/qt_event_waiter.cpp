// SPDX-License-Identifier: MIT
#include "qt/qt_event_waiter.h"

#include <QEventLoop>
#include <QTimer>

namespace sof2 {

// Runs a nested event loop that a timer ends at the deadline; a deadline already past returns at
// once, with no events handled.
void QtEventWaiter::ProcessEventsUntil(std::chrono::steady_clock::time_point deadline) {
    // Rounded up, so that 0.4 ms left waits 1 ms instead of none.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace sof2
