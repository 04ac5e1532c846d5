// SPDX-License-Identifier: MIT
// The footprint to compare the program with: one plain Qt Widgets window of
// main's size, shown on the same display.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(304, 220);
    window.show();
    return app.exec();
}
