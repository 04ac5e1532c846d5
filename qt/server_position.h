// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <optional>

class QWidget;

namespace sof2 {

// Where the X server has a shown top-level window, in Qt's pixels. Under
// openbox a window just shown is now and then reported to Qt at its place in
// its frame, (0, 0), and no later event puts that right. None off X11.
std::optional<QPoint> ServerPosition(const QWidget& window);

}  // namespace sof2
