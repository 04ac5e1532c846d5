#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("name"));
    QLabel placeholder(QStringLiteral("sof2name"));
    placeholder.show();
    return app.exec();
}
