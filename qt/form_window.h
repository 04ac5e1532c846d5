// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "forms/focus.h"
#include "forms/hit_test.h"
#include "forms/layout.h"

namespace sof2 {

// A frameless window drawn from its layout table. Labels and pictures take
// presses by stack order and report the control whose action is due; text
// and list boxes are Qt's own widgets in front.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    // The layout lives elsewhere and outlives the window; its texts may change.
    explicit FormWindow(const FormLayout& layout);

    const FormLayout& layout() const { return layout_; }

    template <typename Widget>
    Widget* Child(std::string_view name) const {
        const auto found = children_.find(name);
        return found == children_.end() ? nullptr : qobject_cast<Widget*>(found->second);
    }

    // Moves the window with the mouse until the button is let go, for
    // platforms that refuse a system move.
    void FollowMouseUntilRelease();
    // Moves the window where the program wants it. Other moves come from the
    // system, and are checked against where the window really is.
    void Place(QPoint topLeft);

    // The drawn control that has the keyboard focus, which the window marks;
    // null while a box has it.
    const Control* focusedControl() const { return focused_; }
    void MarkFocus(const Control* control);
    // Runs a control's action as a click would, for a screen reader.
    void Activate(const Control& control) { Q_EMIT activated(control); }
    // The texts of the table changed: repainted, and read anew by screen readers.
    void TextsChanged();

Q_SIGNALS:
    // A control's trigger happened: a press on a Press control, a click on a
    // Click control.
    void activated(const sof2::Control& control);
    // A right click on a control with a menu, or the menu key.
    void menuRequested(bool atPointer);
    // A key the boxes leave to the window, and Tab from anywhere in it.
    void keyPressed(sof2::Key key);
    // The player put the keyboard focus in a box.
    void boxFocused(const sof2::Control& box);
    // The window was moved, by the system or the user.
    void moved();
    // The window came back from minimised.
    void restored();
    // The system asked the window to close (Alt+F4, a taskbar's Close); the
    // window stays and the program decides.
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateChildWidgets();
    void NameBoxes();
    void Report(const MouseDue& due);
    // Where Qt has the window is put right from the server; true if it was wrong.
    bool TakeServerPosition();

    const FormLayout& layout_;
    std::map<std::string, QWidget*, std::less<>> children_;
    FormMouse mouse_;
    QPoint pressGlobal_;
    std::optional<QPoint> dragOrigin_;
    bool placing_ = false;
    const Control* focused_ = nullptr;
};

// Frameless and kept off the task bar.
// A window of its own in the task bar, or a tool window that belongs to main.
inline constexpr Qt::WindowFlags kOwnEntryFlags = Qt::FramelessWindowHint | Qt::Window;
inline constexpr Qt::WindowFlags kBelongingFlags = Qt::FramelessWindowHint | Qt::Tool;

}  // namespace sof2
