// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <chrono>

#include "qt/form_window.h"

namespace sof2 {

// Hands the window to the system's own move; where the system refuses, the
// window follows the mouse until the button is let go.
void DragWindow(FormWindow& window);

// 100 steps of 200 twips to the left, a repaint after each and no events
// handled meanwhile; the window is hidden at the end and not put back.
inline constexpr std::chrono::microseconds kSlideStepPause{3000};
void SlideOut(QWidget& window, std::chrono::microseconds stepPause = kSlideStepPause);

// Minimises one window. A window without a task-bar entry would have no way
// back, so it gets one while minimised.
void Minimise(QWidget& window);

}  // namespace sof2
