// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QWidget>
#include <QtTest>

namespace sof2::test {

// 15 twips to the logical pixel.
inline QPoint Pixel(int xTwips, int yTwips) { return {xTwips / 15, yTwips / 15}; }

// A left click at a point of the window given in twips, as the user makes it.
inline void Click(QWidget& window, QPoint twips) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, Pixel(twips.x(), twips.y()));
}

}  // namespace sof2::test
