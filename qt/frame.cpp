// SPDX-License-Identifier: MIT
#include "qt/frame.h"

#include <QWindow>
#include <cmath>
#include <thread>

namespace sof2 {

// Moves, slides away and minimises single windows, working on the one it is given and keeping no
// state between calls.
void DragWindow(FormWindow& window) {
    if (QWindow* handle = window.windowHandle(); handle && handle->startSystemMove()) return;
    window.FollowMouseUntilRelease();
}

void SlideOut(QWidget& window, std::chrono::microseconds stepPause) {
    constexpr int kSteps = 100;
    constexpr int kStepTwips = 200;
    // Kept in twips so that 13 1/3 pixels a step add up without drift.
    const int startTwips = window.x() * kTwipsPerPixel;
    for (int step = 1; step <= kSteps; ++step) {
        // Counted from the start, not from the last rounded place: from x = 100 the first three
        // steps give 87, 73 and 60.
        const double leftTwips = startTwips - step * kStepTwips;
        window.move(static_cast<int>(std::lround(leftTwips / kTwipsPerPixel)), window.y());
        std::this_thread::sleep_for(stepPause);
        // repaint draws at once, whereas update would wait for the event loop.
        window.repaint();
    }
    window.hide();
}

void Minimise(QWidget& window) {
    // setWindowFlags hides the window; showMinimized brings it back.
    if (window.windowType() == Qt::Tool) window.setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    window.showMinimized();
}

}  // namespace sof2
