// SPDX-License-Identifier: MIT
#include "qt/qt_shell.h"

#include <QAccessible>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <span>

#include "forms/boxes.h"
#include "forms/name_box.h"
#include "qt/form_accessible.h"

namespace sof2 {

// Stands between program_ and Qt: requests from program_ become calls on widgets, and the widgets'
// signals become calls on program_. The constructor builds a FormWindow from the program's layout
// for each id in kWindows, then connects the message lists and the name box. Texts cross as UTF-8;
// names go into the box through ShownInNameBox and come out through NameFromBox. Changes made by
// code fire the same Qt signals as the player's own, so a setter can call program_ back before it
// returns.
QtShell::QtShell(Dialogs& dialogs)
    // Nothing is being written when the program ends, so it may end on the
    // spot, even inside a pause of the start-up.
    : endProgram([] { std::_Exit(0); }), program_(*this, dialogs) {
    // A static local is initialised once per process, so a second shell does not install the
    // factory again.
    static const bool readersServed = [] {
        QAccessible::installFactory(FormAccessibleFactory);
        return true;
    }();
    (void)readersServed;
    for (const WindowId id : kWindows) ConnectWindow(id);
    for (const MessageList list :
         {MessageList::Global, MessageList::Team, MessageList::NameKeys, MessageList::Favourites})
        QObject::connect(messages(list), &QListWidget::itemSelectionChanged,
                         [this, list] { program_.ListPicked(MessageListBox(list)); });
    QObject::connect(nameBox(), &QLineEdit::textChanged, [this] {
        ShowSymbolsAsPictures();
        program_.NameBoxChanged();
    });
    // No signal has told the program of the box's first text, so it is told here by hand.
    program_.NameBoxChanged();
}

// The handlers capture id by value because they run long after this call has returned.
void QtShell::ConnectWindow(WindowId id) {
    auto& form = windows_[static_cast<std::size_t>(id)];
    form = std::make_unique<FormWindow>(program_.layout(id));
    FormWindow* window = form.get();
    QObject::connect(window, &FormWindow::activated,
                     [this, id](const Control& control) { program_.RunAction(id, control); });
    QObject::connect(window, &FormWindow::menuRequested,
                     [this, id](bool atPointer) { program_.OpenMenu(id, atPointer); });
    QObject::connect(window, &FormWindow::keyPressed, [this, id](Key key) { program_.KeyPressed(id, key); });
    QObject::connect(window, &FormWindow::boxFocused, [this, id](const Control& box) { program_.BoxFocused(id, box); });
    QObject::connect(window, &FormWindow::moved, [this, id] { program_.WindowMoved(id); });
    QObject::connect(window, &FormWindow::restored, [this, id] { program_.Restored(id); });
    QObject::connect(window, &FormWindow::closeRequested, [this, id] { program_.CloseRequested(id); });
}

// Turns the box's text into the name and back into its shown form. The early return also ends the
// recursion: setText fires textChanged, which comes back here and finds nothing left to change.
void QtShell::ShowSymbolsAsPictures() {
    QLineEdit* box = nameBox();
    const QString shown = QString::fromStdString(ShownInNameBox(NameFromBox(box->text().toStdString())));
    if (shown == box->text()) return;
    // One picture for one character: the caret stays where it was.
    const int caret = box->cursorPosition();
    // setText moves the caret to the end and drops the selection, hence the caret saved above. The
    // nested textChanged runs before the caret is put back.
    box->setText(shown);
    box->setCursorPosition(caret);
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
    // Changing the flags hides the window in Qt; showMinimized brings it back. The flags stay
    // changed afterwards.
    if (form.windowType() == Qt::Tool) form.setWindowFlags(kOwnEntryFlags);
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

// Puts the window's top left corner at the anchor's bottom left: an anchor at (100, 50), 300 high,
// gives (100, 350).
void QtShell::Dock(WindowId id, WindowId under) {
    const FormWindow& anchor = window(under);
    window(id).Place({anchor.x(), anchor.y() + anchor.height()});
}

int QtShell::Left(WindowId id) const { return window(id).x(); }

void QtShell::MoveLeftEdge(WindowId id, int left) { window(id).Place({left, window(id).y()}); }

// repaint draws before it returns, so a step shows even while no events are handled.
void QtShell::RepaintNow(WindowId id) { window(id).repaint(); }

void QtShell::Invalidate(WindowId id) { window(id).TextsChanged(); }

// std::_Exit runs no destructors or exit handlers, so whatever must be kept has to be written
// before this call.
void QtShell::EndProgram() { endProgram(); }

std::string QtShell::NameBoxText() const { return NameFromBox(nameBox()->text().toStdString()); }

std::size_t QtShell::NameBoxCaret() const {
    const QLineEdit* box = nameBox();
    // Held in a local because the span below points into it.
    const QString text = box->text();
    // With a selection its start counts, whichever end the caret is at. Qt counts in UTF-16 units,
    // which CharactersIn turns into characters.
    const int units = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    return CharactersIn(std::span(QStringView(text).utf16(), static_cast<std::size_t>(units)));
}

void QtShell::SetNameBoxText(const std::string& text) {
    nameBox()->setText(QString::fromStdString(ShownInNameBox(text)));
}

void QtShell::SetChoices(const std::vector<std::string>& rows) {
    QListWidget* list = choices();
    list->clear();
    for (const auto& row : rows) list->addItem(QString::fromStdString(row));
    // With no rows this selects nothing, and SelectedChoice then gives none.
    list->setCurrentRow(0);
}

std::optional<std::size_t> QtShell::SelectedChoice() const {
    const int row = choices()->currentRow();
    if (row < 0) return std::nullopt;
    return static_cast<std::size_t>(row);
}

void QtShell::ClearMessages(MessageList list) { messages(list)->clear(); }

// Goes by the selection, since a list can have a current row with nothing selected.
std::optional<std::size_t> QtShell::PickedMessage(MessageList list) const {
    const auto* box = messages(list);
    if (box->selectedItems().isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(box->row(box->selectedItems().front()));
}

void QtShell::PickMessage(MessageList list, std::optional<std::size_t> row) {
    QListWidget* box = messages(list);
    if (!row) {
        box->clearSelection();
        // clearSelection leaves the current row in place, so it is reset separately.
        box->setCurrentRow(-1);
        return;
    }
    box->setCurrentRow(static_cast<int>(*row));
}

void QtShell::AddMessage(MessageList list, const std::string& item) {
    messages(list)->addItem(QString::fromStdString(item));
}

std::size_t QtShell::MessageCount(MessageList list) const { return static_cast<std::size_t>(messages(list)->count()); }

}  // namespace sof2

namespace sof2 {

// A box is a widget and takes Qt's focus itself. For other controls the form takes the keyboard
// and marks the control.
void QtShell::Focus(WindowId id, const Control& control) {
    FormWindow& form = window(id);
    form.activateWindow();
    if (IsBox(control)) {
        form.MarkFocus(nullptr);
        form.Child<QWidget>(control.name)->setFocus(Qt::OtherFocusReason);
        return;
    }
    form.setFocus(Qt::OtherFocusReason);
    form.MarkFocus(&control);
}

// Waits in the menu's own event loop; none when it is dismissed. Actions are added in the order of
// items, so the third one picked gives 2, even among equal texts.
std::optional<std::size_t> QtShell::ChooseFromMenu(WindowId id, const std::vector<std::string>& items,
                                                   std::optional<PixelRect> under) {
    FormWindow& form = window(id);
    QMenu menu(&form);
    for (const auto& item : items) menu.addAction(QString::fromStdString(item));
    // under is in the form's coordinates: left 10, top 20, height 15 opens the menu at (10, 35) in
    // the form.
    const QPoint at = under ? form.mapToGlobal(QPoint(under->left, under->top + under->height)) : QCursor::pos();
    const QAction* picked = menu.exec(at);
    if (!picked) return std::nullopt;
    return static_cast<std::size_t>(menu.actions().indexOf(picked));
}

PixelRect QtShell::Area(WindowId id) const {
    const QRect area = window(id).geometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

void QtShell::MoveTo(WindowId id, ScreenPoint place) { window(id).Place({place.x, place.y}); }

std::vector<PixelRect> QtShell::Screens() const {
    std::vector<PixelRect> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        // The primary screen goes in front, the others keep Qt's order: A, B, C with B primary
        // gives B, A, C.
        const auto at = screen == primary ? screens.begin() : screens.end();
        screens.insert(at, {area.x(), area.y(), area.width(), area.height()});
    }
    return screens;
}

}  // namespace sof2
