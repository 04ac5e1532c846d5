/*
 * Creates the Qt application, shows the main window and returns the exit code of the event loop.
 */
#include <QApplication>

#include "app/app_windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("name"));
    sof2::AppWindows windows;
    windows.ShowMain();
    return app.exec();
}
