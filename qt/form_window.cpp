// SPDX-License-Identifier: MIT
#include "qt/form_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <cmath>

#include "forms/boxes.h"
#include "qt/qt_surface.h"
#include "qt/window_font.h"

namespace sof2 {
namespace {

QPoint ToTwips(QPointF pixels) {
    return {static_cast<int>(std::floor(pixels.x())) * kTwipsPerPixel,
            static_cast<int>(std::floor(pixels.y())) * kTwipsPerPixel};
}

QRect ToQRect(const TwipsRect& rect) {
    const PixelRect pixels = ToPixels(rect);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

QWidget* MakeChildWidget(const Control& control, QWidget* parent) {
    const QString text = QString::fromStdString(control.text);
    if (control.kind == Kind::ListBox) return new QListWidget(parent);
    if (!control.multiLine) return new QLineEdit(text, parent);
    auto* box = new QPlainTextEdit(text, parent);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

}  // namespace

FormWindow::FormWindow(const FormLayout& layout) : QWidget(nullptr, kFormWindowFlags), layout_(layout) {
    setObjectName(QString::fromStdString(layout_.name));
    setFixedSize(layout_.width / kTwipsPerPixel, layout_.height / kTwipsPerPixel);
    setFont(WindowFont());
    CreateChildWidgets();
}

void FormWindow::CreateChildWidgets() {
    for (const Control* box : BoxesBackToFront(layout_)) {
        QWidget* widget = MakeChildWidget(*box, this);
        widget->setObjectName(QString::fromStdString(box->name));
        widget->setGeometry(ToQRect(box->rect));
        widget->raise();
        children_.emplace(box->name, widget);
    }
}

void FormWindow::FollowMouseUntilRelease() { dragOrigin_ = pos(); }

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtSurface surface(painter, palette());
    PaintForm(layout_, surface);
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    pressGlobal_ = event->globalPosition().toPoint();
    const QPoint at = ToTwips(event->position());
    if (const Control* control = mouse_.Press(layout_, at.x(), at.y())) Q_EMIT activated(*control);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragOrigin_) move(*dragOrigin_ + event->globalPosition().toPoint() - pressGlobal_);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    dragOrigin_.reset();
    const QPoint at = ToTwips(event->position());
    if (const Control* control = mouse_.Release(layout_, at.x(), at.y(), event->button() == Qt::LeftButton))
        Q_EMIT activated(*control);
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    Q_EMIT moved();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Q_EMIT closeRequested();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A minimised window was given a task-bar entry to come back by; once
    // restored it goes back to having none.
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && windowType() != Qt::Tool) {
        QTimer::singleShot(0, this, [this] {
            setWindowFlags(kFormWindowFlags);
            show();
        });
    }
}

}  // namespace sof2
