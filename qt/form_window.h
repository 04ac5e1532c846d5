// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "qt/form_layout.h"

namespace sof2 {

// A frameless window drawn from its layout table. Labels and pictures take
// presses by stack order; text and list boxes are real widgets in front.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    explicit FormWindow(FormLayout layout);

    const FormLayout& layout() const { return layout_; }

    // Runs action for the named handler, e.g. "Label42_Click".
    void Bind(const std::string& handler, std::function<void()> action);

    // The front-most label or picture at a point in twips, whether or not it
    // has an event; shapes and lines are passed through.
    const Control* ControlAt(QPoint twips) const;

    template <typename Widget>
    Widget* Child(std::string_view name) const {
        const auto found = children_.find(name);
        return found == children_.end() ? nullptr : qobject_cast<Widget*>(found->second);
    }

    QString Caption(std::string_view label) const;
    void SetCaption(std::string_view label, const QString& text);

    // Moves the window with the mouse until the button is let go, for
    // platforms that refuse a system move.
    void FollowMouseUntilRelease();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateChildWidgets();
    void Draw(QPainter& painter, const Control& control) const;
    QColor Resolve(Colour colour) const;
    Control* FindLabel(std::string_view name);
    void Run(const Control& control);

    FormLayout layout_;
    std::map<std::string, std::function<void()>> handlers_;
    std::map<std::string, QWidget*, std::less<>> children_;
    std::map<std::string, QPixmap, std::less<>> pictures_;
    const Control* pressed_ = nullptr;
    QPoint pressGlobal_;
    std::optional<QPoint> dragOrigin_;
};

// Frameless and kept off the task bar.
inline constexpr Qt::WindowFlags kFormWindowFlags = Qt::FramelessWindowHint | Qt::Tool;

QRect ToPixels(const TwipsRect& rect);

}  // namespace sof2
