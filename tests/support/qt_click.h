// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QTest>
#include <string_view>

#include "qt/form_window.h"
#include "support/layout_point.h"

namespace sof2::test {

// 15 twips to the logical pixel.
inline QPoint Pixel(int xTwips, int yTwips) { return {xTwips / kTwipsPerPixel, yTwips / kTwipsPerPixel}; }
inline QPoint Pixel(TwipsPoint twips) { return Pixel(twips.x, twips.y); }

// Where a press reaches the control of that name in the window's table.
inline QPoint PixelOn(const FormWindow& window, std::string_view control) {
    return Pixel(PressPoint(window.layout(), control));
}

// A click on the control of that name, as the user makes it.
inline void Click(FormWindow& window, std::string_view control, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&window, button, {}, PixelOn(window, control));
}

}  // namespace sof2::test
