// SPDX-License-Identifier: MIT
#include "qt/form_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <cmath>
#include <utility>

#include "qt/window_font.h"

namespace sof2 {

QRect ToPixels(const TwipsRect& rect) {
    return {rect.left / kTwipsPerPixel, rect.top / kTwipsPerPixel, rect.width / kTwipsPerPixel,
            rect.height / kTwipsPerPixel};
}

namespace {

QPoint ToTwips(QPointF pixels) {
    return {static_cast<int>(std::floor(pixels.x())) * kTwipsPerPixel,
            static_cast<int>(std::floor(pixels.y())) * kTwipsPerPixel};
}

bool TakesMouse(const Control& control) { return control.kind == Kind::Label || control.kind == Kind::Picture; }

QWidget* MakeChildWidget(const Control& control, QWidget* parent) {
    if (control.kind == Kind::ListBox) return new QListWidget(parent);
    if (!control.multiLine) return new QLineEdit(control.text, parent);
    auto* box = new QPlainTextEdit(control.text, parent);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

}  // namespace

FormWindow::FormWindow(FormLayout layout) : QWidget(nullptr, kFormWindowFlags), layout_(std::move(layout)) {
    setObjectName(QString::fromStdString(layout_.name));
    setFixedSize(layout_.width / kTwipsPerPixel, layout_.height / kTwipsPerPixel);
    setFont(WindowFont());
    for (const auto& control : layout_.controls)
        if (control.kind == Kind::Picture) pictures_.emplace(control.name, QPixmap(control.picture));
    CreateChildWidgets();
}

void FormWindow::CreateChildWidgets() {
    // Created from back to front, so the front-most ends up on top.
    for (auto it = layout_.controls.rbegin(); it != layout_.controls.rend(); ++it) {
        if (it->kind != Kind::TextBox && it->kind != Kind::ListBox) continue;
        QWidget* widget = MakeChildWidget(*it, this);
        widget->setObjectName(QString::fromStdString(it->name));
        widget->setGeometry(ToPixels(it->rect));
        widget->raise();
        children_.emplace(it->name, widget);
    }
}

void FormWindow::Bind(const std::string& handler, std::function<void()> action) {
    handlers_[handler] = std::move(action);
}

const Control* FormWindow::ControlAt(QPoint twips) const {
    for (const auto& control : layout_.controls)
        if (TakesMouse(control) && control.rect.Contains(twips.x(), twips.y())) return &control;
    return nullptr;
}

Control* FormWindow::FindLabel(std::string_view name) {
    for (auto& control : layout_.controls)
        if (control.kind == Kind::Label && control.name == name) return &control;
    return nullptr;
}

QString FormWindow::Caption(std::string_view label) const {
    for (const auto& control : layout_.controls)
        if (control.kind == Kind::Label && control.name == label) return control.text;
    return {};
}

void FormWindow::SetCaption(std::string_view label, const QString& text) {
    // The splash sets its status on every tick while it waits for the game.
    Control* control = FindLabel(label);
    if (!control || control->text == text) return;
    control->text = text;
    update();
}

void FormWindow::FollowMouseUntilRelease() { dragOrigin_ = pos(); }

QColor FormWindow::Resolve(Colour colour) const {
    switch (colour.source) {
    case Colour::Source::WindowText: return palette().color(QPalette::WindowText);
    case Colour::Source::ButtonFace: return palette().color(QPalette::Button);
    case Colour::Source::Fixed: break;
    }
    return QColor::fromRgb(colour.rgb);
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Resolve(layout_.background));
    for (auto it = layout_.controls.rbegin(); it != layout_.controls.rend(); ++it) Draw(painter, *it);
}

void FormWindow::Draw(QPainter& painter, const Control& control) const {
    const QRect area = ToPixels(control.rect);
    switch (control.kind) {
    case Kind::Label: {
        if (control.text.isEmpty()) return;
        painter.setPen(Resolve(control.ink));
        const Qt::Alignment align = (control.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
        painter.drawText(area, static_cast<int>(align) | Qt::TextWordWrap, control.text);
        return;
    }
    case Kind::Shape:
        painter.fillRect(area, Resolve(control.fill));
        if (control.bordered) {
            painter.setPen(QPen(Resolve(control.ink), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(0, 0, -1, -1));
        }
        return;
    case Kind::Line:
        // Like the original line control, the end point itself stays undrawn.
        painter.setPen(QPen(Resolve(control.ink), 1));
        painter.drawLine(area.left(), area.top(), area.left() + area.width() - 1, area.top() + area.height());
        return;
    case Kind::Picture: {
        painter.save();
        painter.setClipRect(area);
        painter.drawPixmap(area.topLeft(), pictures_.find(control.name)->second);
        painter.restore();
        return;
    }
    case Kind::TextBox:
    case Kind::ListBox: return;
    }
}

void FormWindow::Run(const Control& control) {
    const auto handler = handlers_.find(HandlerName(control));
    if (handler != handlers_.end() && handler->second) handler->second();
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    pressGlobal_ = event->globalPosition().toPoint();
    pressed_ = ControlAt(ToTwips(event->position()));
    if (pressed_ && pressed_->event == Event::Press) Run(*pressed_);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragOrigin_) move(*dragOrigin_ + event->globalPosition().toPoint() - pressGlobal_);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    dragOrigin_.reset();
    const Control* pressed = std::exchange(pressed_, nullptr);
    if (!pressed || pressed->event != Event::Click || event->button() != Qt::LeftButton) return;
    if (ControlAt(ToTwips(event->position())) == pressed) Run(*pressed);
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
