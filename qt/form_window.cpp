// SPDX-License-Identifier: MIT
#include "qt/form_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "forms/accessible.h"
#include "forms/boxes.h"
#include "forms/palettes.h"
#include "qt/qt_surface.h"
#include "qt/server_position.h"
#include "qt/window_font.h"

namespace sof2 {
namespace {

// Time enough for the window manager to have placed a window's frame.
constexpr std::chrono::milliseconds kPlacingTime{250};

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
    // Tab moves on, as it does from every other box, rather than typing a tab.
    box->setTabChangesFocus(true);
    return box;
}

MouseButton ButtonOf(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return MouseButton::Left;
    return button == Qt::RightButton ? MouseButton::Right : MouseButton::Middle;
}

std::optional<Key> KeyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Menu: return Key::Menu;
    case Qt::Key_F8: return Key::History;
    case Qt::Key_F7: return Key::Favourites;
    case Qt::Key_F10:
        if (event.modifiers() == Qt::ShiftModifier) return Key::Menu;
        break;
    }
    return std::nullopt;
}

// A control's place among the window's children for a screen reader.
int ReaderIndex(const FormLayout& layout, const Control& control) {
    const auto order = AccessibleControls(layout);
    return static_cast<int>(std::ranges::find(order, &control) - order.begin());
}

}  // namespace

FormWindow::FormWindow(const FormLayout& layout)
    : QWidget(nullptr, layout.ownEntry ? kOwnEntryFlags : kBelongingFlags), layout_(layout) {
    setObjectName(QString::fromStdString(layout_.name));
    setWindowTitle(QString::fromStdString(WindowTitle(layout_.id)));
    setFixedSize(layout_.width / kTwipsPerPixel, layout_.height / kTwipsPerPixel);
    setFont(WindowFont());
    // A click on a drawn control leaves the focus where it is; the keys and
    // the program move it.
    setFocusPolicy(Qt::NoFocus);
    CreateChildWidgets();
}

void FormWindow::CreateChildWidgets() {
    for (const Control* box : BoxesBackToFront(layout_)) {
        QWidget* widget = MakeChildWidget(*box, this);
        widget->setObjectName(QString::fromStdString(box->name));
        widget->setGeometry(ToQRect(box->rect));
        widget->raise();
        widget->installEventFilter(this);
        children_.emplace(box->name, widget);
    }
    NameBoxes();
}

// What the caption above a box says, which may change.
void FormWindow::NameBoxes() {
    for (const Control* box : BoxesBackToFront(layout_))
        children_.at(box->name)->setAccessibleName(QString::fromStdString(AccessibleName(layout_, *box)));
}

void FormWindow::TextsChanged() {
    update();
    NameBoxes();
    if (!QAccessible::isActive()) return;
    for (const Control* control : AccessibleControls(layout_)) {
        if (control->kind != Kind::Label && control->kind != Kind::GameText) continue;
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        changed.setChild(ReaderIndex(layout_, *control));
        QAccessible::updateAccessibility(&changed);
    }
}

void FormWindow::MarkFocus(const Control* control) {
    focused_ = control;
    update();
    if (!control || !QAccessible::isActive()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(ReaderIndex(layout_, *control));
    QAccessible::updateAccessibility(&focus);
}

void FormWindow::FollowMouseUntilRelease() { dragOrigin_ = pos(); }

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtSurface surface(painter, palette());
    PaintForm(layout_, surface, focused_);
}

// A swatch's or a symbol's tooltip names it and its code.
bool FormWindow::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint at = ToTwips(help->pos());
    const Control* control = ControlAt(layout_, at.x(), at.y());
    if (!control || control->palette == Palette::None) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), QString::fromStdString(AccessibleName(layout_, *control)), this,
                       ToQRect(control->rect));
    return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (const auto& [name, widget] : children_)
            if (widget == watched) {
                MarkFocus(nullptr);
                Q_EMIT boxFocused(*layout_.Named(name));
            }
    return false;
}

void FormWindow::Report(const MouseDue& due) {
    if (due.menu)
        Q_EMIT menuRequested(true);
    else if (due.control)
        Q_EMIT activated(*due.control);
}

// A click anywhere makes the window the active one, so that its keys and
// Alt+F4 reach it.
void FormWindow::mousePressEvent(QMouseEvent* event) {
    activateWindow();
    pressGlobal_ = event->globalPosition().toPoint();
    const QPoint at = ToTwips(event->position());
    Report(mouse_.Press(layout_, at.x(), at.y(), ButtonOf(event->button())));
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragOrigin_) Place(*dragOrigin_ + event->globalPosition().toPoint() - pressGlobal_);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    dragOrigin_.reset();
    const QPoint at = ToTwips(event->position());
    Report(mouse_.Release(layout_, at.x(), at.y(), ButtonOf(event->button())));
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (const auto key = KeyOf(*event)) return Q_EMIT keyPressed(*key);
    QWidget::keyPressEvent(event);
}

// Tab and Shift+Tab, from the window or from any of its boxes, go by the
// window's own order.
bool FormWindow::focusNextPrevChild(bool next) {
    Q_EMIT keyPressed(next ? Key::Tab : Key::BackTab);
    return true;
}

void FormWindow::Place(QPoint topLeft) {
    placing_ = true;
    move(topLeft);
    placing_ = false;
}

bool FormWindow::TakeServerPosition() {
    const auto real = ServerPosition(*this);
    // A pixel apart is rounding at a scale, not a wrong place.
    if (!real || (std::abs(real->x() - x()) <= 1 && std::abs(real->y() - y()) <= 1)) return false;
    Place(*real);
    return true;
}

// A move the system reports where the window is not is put right first, so
// that the windows docked to it and the places kept follow the real one. The
// window manager may still be placing a window just shown: asked once more.
void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!placing_) {
        if (TakeServerPosition()) return;
        QTimer::singleShot(kPlacingTime, this, [this] { TakeServerPosition(); });
    }
    Q_EMIT moved();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Q_EMIT closeRequested();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || isMinimized() ||
        !(static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized))
        return;
    // A window that belongs to main was given a task-bar entry to come back
    // by; once restored it goes back to having none.
    QTimer::singleShot(0, this, [this] {
        if (const Qt::WindowFlags own = layout_.ownEntry ? kOwnEntryFlags : kBelongingFlags; windowFlags() != own) {
            setWindowFlags(own);
            show();
        }
        Q_EMIT restored();
    });
}

}  // namespace sof2
