// SPDX-License-Identifier: MIT
#include "qt/form_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "forms/accessible.h"
#include "forms/focus.h"
#include "qt/form_window.h"

namespace sof2 {
namespace {

// Presents a form window to screen readers as a tree, with the window on top and its controls
// below in reading order. The factory makes the window's interface when Qt asks for one; its
// constructor registers an interface for each drawn control and keeps the id, with 0 marking a box
// that Qt serves itself. Child lookups go through these two parallel lists. A drawn control takes
// its name, area and state from the live window at each request, and its press action runs the
// window's own Activate.
QAccessible::Role QtRole(Role role) {
    switch (role) {
    case Role::Window: return QAccessible::Window;
    case Role::Button: return QAccessible::Button;
    case Role::TextBox: return QAccessible::EditableText;
    case Role::List: return QAccessible::List;
    case Role::StaticText: return QAccessible::StaticText;
    }
    return QAccessible::NoRole;
}

// A label-button, a swatch, a symbol or a text that the window draws.
class DrawnControl : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    DrawnControl(FormWindow* window, const Control& control) : window_(window), control_(control) {}

    bool isValid() const override { return !window_.isNull(); }
    // No QObject stands behind a drawn control, so Qt reaches it through its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        return QString::fromStdString(AccessibleName(window_->layout(), control_));
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        // The area is relative to the window, while Qt expects screen coordinates: the corner is
        // mapped and the size kept.
        const PixelRect area = ToPixels(FocusArea(control_));
        return {window_->mapToGlobal(QPoint(area.left, area.top)), QSize(area.width, area.height)};
    }
    QAccessible::Role role() const override { return QtRole(RoleOf(control_)); }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !window_->isVisible();
        // Other roles stop here and are never reported as focusable.
        if (RoleOf(control_) != Role::Button) return state;
        state.focusable = true;
        // Both must hold: once the keyboard focus moves into a box, the window itself no longer
        // has it and no drawn control counts as focused.
        state.focused = window_->focusedControl() == &control_ && window_->hasFocus();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // With two base classes the action part lies at its own address, so the cast must come
        // before the pointer turns into void*. Plain texts get null and so offer no press.
        if (type == QAccessible::ActionInterface && RoleOf(control_) == Role::Button)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) window_->Activate(control_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null when the window is destroyed, which isValid reports; text, rect and state need
    // it to be still there.
    QPointer<FormWindow> window_;
    // A reference, because state compares its address with focusedControl: a copy would never
    // count as focused. The layout must therefore outlive this object.
    const Control& control_;
};

// The window, whose children are its controls in reading order: Qt's own
// interface for a box, a DrawnControl for what the window draws.
class FormWindowInterface : public QAccessibleWidget {
public:
    explicit FormWindowInterface(FormWindow* window) : QAccessibleWidget(window, QAccessible::Window), form_(window) {
        for (const Control* control : AccessibleControls(window->layout())) {
            // Both lists grow together, so one index serves for a control and its id.
            controls_.push_back(control);
            drawn_.push_back(
                IsBox(*control) ? 0 : QAccessible::registerAccessibleInterface(new DrawnControl(window, *control)));
        }
    }
    ~FormWindowInterface() override {
        // Without a QObject whose end would clear them, the drawn controls' interfaces have to be
        // taken out of Qt's cache and freed here.
        for (const QAccessible::Id id : drawn_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return form_->windowTitle();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(controls_.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        const auto at = static_cast<std::size_t>(index);
        if (drawn_[at]) return QAccessible::accessibleInterface(drawn_[at]);
        // A box is found by its name, and Qt makes or reuses the interface for that widget.
        return QAccessible::queryAccessibleInterface(form_->Child<QWidget>(controls_[at]->name));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Comparing pointers works because both kinds of child come from Qt's cache, which hands
        // out the same object each time.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Where areas overlap, the first in reading order wins.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* found = child(i); found && found->rect().contains(x, y)) return found;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // Drawn controls are not widgets, so Qt's own search would miss them; it is asked only
        // when none of the listed controls is the focused one.
        if (const Control* focused = form_->focusedControl())
            for (int i = 0; i < childCount(); ++i)
                if (controls_[static_cast<std::size_t>(i)] == focused) return child(i);
        return QAccessibleWidget::focusChild();
    }

private:
    QPointer<FormWindow> form_;
    std::vector<const Control*> controls_;
    std::vector<QAccessible::Id> drawn_;
};

}  // namespace

QAccessibleInterface* FormAccessibleFactory(const QString&, QObject* object) {
    // The object's type decides, not the class name. Null for anything else lets Qt try its other
    // factories.
    if (auto* window = qobject_cast<FormWindow*>(object)) return new FormWindowInterface(window);
    return nullptr;
}

}  // namespace sof2
