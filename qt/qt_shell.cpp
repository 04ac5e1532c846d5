// SPDX-License-Identifier: MIT
#include "qt/qt_shell.h"

#include <QWindow>
#include <cstdlib>
#include <span>

#include "forms/boxes.h"

namespace sof2 {

QtShell::QtShell(Dialogs& dialogs)
    // Nothing is being written when the program ends, so it may end on the
    // spot, even inside a pause of the start-up.
    : endProgram([] { std::_Exit(0); }), program_(*this, dialogs) {
    for (const WindowId id : kWindows) {
        auto& form = windows_[static_cast<std::size_t>(id)];
        form = std::make_unique<FormWindow>(program_.layout(id));
        QObject::connect(form.get(), &FormWindow::activated,
                         [this, id](const Control& control) { program_.Run(id, control); });
        QObject::connect(form.get(), &FormWindow::moved, [this, id] { program_.WindowMoved(id); });
        QObject::connect(form.get(), &FormWindow::closeRequested, [this, id] { program_.CloseRequested(id); });
    }
    QObject::connect(nameBox(), &QLineEdit::textChanged, [this] { program_.NameBoxChanged(); });
    program_.NameBoxChanged();
}

QLineEdit* QtShell::nameBox() const { return Box<QLineEdit>(kNameBox); }

QListWidget* QtShell::choices() const { return Box<QListWidget>(kChoicesBox); }

QListWidget* QtShell::messages(MessageList list) const { return Box<QListWidget>(MessageListBox(list)); }

void QtShell::Show(WindowId id) { window(id).show(); }

void QtShell::Hide(WindowId id) { window(id).hide(); }

// A window without a task-bar entry would have no way back, so it gets one
// while minimised.
void QtShell::Minimise(WindowId id) {
    FormWindow& form = window(id);
    if (form.windowType() == Qt::Tool) form.setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    form.showMinimized();
}

bool QtShell::IsShown(WindowId id) const { return window(id).isVisible(); }

// Where the system refuses a move of its own, the window follows the mouse
// until the button is let go.
void QtShell::Drag(WindowId id) {
    FormWindow& form = window(id);
    if (QWindow* handle = form.windowHandle(); handle && handle->startSystemMove()) return;
    form.FollowMouseUntilRelease();
}

void QtShell::Dock(WindowId id, WindowId under) {
    const FormWindow& anchor = window(under);
    window(id).move(anchor.x(), anchor.y() + anchor.height());
}

int QtShell::Left(WindowId id) const { return window(id).x(); }

void QtShell::MoveLeftEdge(WindowId id, int left) { window(id).move(left, window(id).y()); }

void QtShell::RepaintNow(WindowId id) { window(id).repaint(); }

void QtShell::Invalidate(WindowId id) { window(id).update(); }

void QtShell::EndProgram() { endProgram(); }

std::string QtShell::NameBoxText() const { return nameBox()->text().toStdString(); }

std::size_t QtShell::NameBoxCaret() const {
    const QLineEdit* box = nameBox();
    const QString text = box->text();
    const int units = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    return CharactersIn(std::span(QStringView(text).utf16(), static_cast<std::size_t>(units)));
}

void QtShell::SetNameBoxText(const std::string& text) { nameBox()->setText(QString::fromStdString(text)); }

void QtShell::SetChoices(const std::vector<std::string>& rows) {
    QListWidget* list = choices();
    list->clear();
    for (const auto& row : rows) list->addItem(QString::fromStdString(row));
    list->setCurrentRow(0);
}

std::optional<std::size_t> QtShell::SelectedChoice() const {
    const int row = choices()->currentRow();
    if (row < 0) return std::nullopt;
    return static_cast<std::size_t>(row);
}

void QtShell::ClearMessages(MessageList list) { messages(list)->clear(); }

std::optional<std::size_t> QtShell::PickedMessage(MessageList list) const {
    const auto* box = messages(list);
    if (box->selectedItems().isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(box->row(box->selectedItems().front()));
}

void QtShell::AddMessage(MessageList list, const std::string& item) {
    messages(list)->addItem(QString::fromStdString(item));
}

std::size_t QtShell::MessageCount(MessageList list) const { return static_cast<std::size_t>(messages(list)->count()); }

}  // namespace sof2
