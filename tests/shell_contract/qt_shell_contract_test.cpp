// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "platform/native_path.h"
#include "qt/qt_shell.h"
#include "shell_contract/shell_contract.h"
#include "support/game_prefix.h"
#include "support/qt_click.h"
#include "support/qt_gtest.h"
#include "support/qt_message_lists.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

using contract::Button;

// Logs the windows as Qt hides them, the shell's drags and the program's end.
class QtWindows : public QObject {
public:
    // Hides, drags, menus and the end all go into the one log, so a test can check their order
    // across windows. The filters are set before a test shows anything.
    QtWindows() {
        for (const WindowId id : kWindows) shell_.window(id).installEventFilter(this);
        // Logs the end in place of quitting, so the test can still look at the windows afterwards.
        shell_.endProgram = [this] { log_.push_back("end"); };
    }

    WindowController& program() { return shell_.program(); }
    Shell& shell() { return shell_; }
    std::vector<std::string>& log() { return log_; }
    // A pick stays set for every later menu until the test changes it.
    std::optional<std::size_t>& menuPick() { return shell_.menuPick; }

    void Click(WindowId id, std::string_view control, Button button = Button::Left) {
        const Qt::MouseButton qtButton = button == Button::Left    ? Qt::LeftButton
                                         : button == Button::Right ? Qt::RightButton
                                                                   : Qt::MiddleButton;
        test::Click(shell_.window(id), control, qtButton);
    }
    // close() sends the window a close event, as the system's own close does, so the shell's
    // handling of that event is what gets tested.
    void SystemClose(WindowId id) { shell_.window(id).close(); }
    bool Visible(WindowId id) { return shell_.window(id).isVisible(); }
    bool Minimised(WindowId id) { return shell_.window(id).isMinimized(); }
    // Read from the window's type, not from the task bar itself: a Qt::Tool window is one kept out
    // of it.
    bool HasTaskBarEntry(WindowId id) { return shell_.window(id).windowType() != Qt::Tool; }
    // Back from minimised, with the task-bar entry it has when not.
    bool Restore(WindowId id) {
        shell_.window(id).showNormal();
        // Waits for both the state and the window type, since a window without an entry of its own
        // has one while minimised and must lose it again. False means that the wait timed out.
        const bool back = QTest::qWaitFor(
            [&] { return !Minimised(id) && HasTaskBarEntry(id) == shell_.window(id).layout().ownEntry; });
        QTest::qWait(50);  // what the restore brings back with it
        return back;
    }
    void MoveTo(WindowId id, int x, int y) { shell_.window(id).move(x, y); }
    std::pair<int, int> Position(WindowId id) { return {shell_.window(id).x(), shell_.window(id).y()}; }
    // The name as the program reads it, control characters included; ShownNameBox gives the
    // widget's text, where they are picture characters.
    std::u16string NameBox() { return QString::fromStdString(shell_.NameBoxText()).toStdU16String(); }
    std::u16string ShownNameBox() { return shell_.nameBox()->text().toStdU16String(); }
    void SetNameBox(const std::u16string& text) { shell_.nameBox()->setText(QString::fromStdU16String(text)); }
    void Select(int from, int to) {
        // An empty range only places the caret. Otherwise Qt wants a start and a length: Select(1,
        // 3) on "abcd" becomes setSelection(1, 2), which selects "bc".
        if (from == to) return shell_.nameBox()->setCursorPosition(from);
        shell_.nameBox()->setSelection(from, to - from);
    }
    void Key(WindowId id, sof2::Key key) {
        FormWindow& form = shell_.window(id);
        const Control* focus = program().Focused(id);
        // Only a box is looked up as a widget to type into. With the focus on any other control,
        // or on none, the window itself gets the key.
        QWidget* target = focus && IsBox(*focus) ? form.Child<QWidget>(focus->name) : &form;
        const auto [qtKey, modifiers] = QtKey(key);
        QTest::keyClick(target, qtKey, modifiers);
    }
    // Asks the window for its own focus widget, which does not depend on the desktop having made
    // that window active.
    bool NameBoxHasFocus() { return shell_.window(WindowId::Main).focusWidget() == shell_.nameBox(); }
    std::string Title(WindowId id) { return shell_.window(id).windowTitle().toStdString(); }
    void StartTicking(int& ticks) {
        // Each call adds a connection that StopTicking leaves in place, so a second call would
        // count each tick twice. The counter must outlive the ticking.
        QObject::connect(&ticker_, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker_.start(1);
    }
    void StopTicking() { ticker_.stop(); }
    test::ScriptedDialogs& dialogs() { return dialogs_; }
    std::filesystem::path UseGameFolder() {
        // Makes the folder before the program is pointed at it; a second call replaces the first
        // folder. Tests that never call this have none.
        prefix_.emplace();
        program().UseInstallation(test::GamePrefix::kConfigDir, SystemNativePath);
        return prefix_->ConfigFile();
    }
    std::vector<std::string> Messages(MessageList list) {
        const QListWidget& box = *test::MessageListOf(shell_, list);
        std::vector<std::string> items;
        for (int i = 0; i < box.count(); ++i) items.push_back(box.item(i)->text().toStdString());
        return items;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Uses the object name, which has to match the layout name that the drag and menu entries
        // use, as the expected logs mix them.
        if (event->type() == QEvent::Hide) log_.push_back("hide " + watched->objectName().toStdString());
        // False lets the event go on to the window, so logging changes nothing in how it hides.
        return false;
    }

private:
    static std::pair<Qt::Key, Qt::KeyboardModifiers> QtKey(sof2::Key key) {
        switch (key) {
        case sof2::Key::Tab: return {Qt::Key_Tab, {}};
        // Sent as Tab with Shift held, the way a player types it.
        case sof2::Key::BackTab: return {Qt::Key_Tab, Qt::ShiftModifier};
        case sof2::Key::Enter: return {Qt::Key_Return, {}};
        case sof2::Key::Space: return {Qt::Key_Space, {}};
        case sof2::Key::Left: return {Qt::Key_Left, {}};
        case sof2::Key::Right: return {Qt::Key_Right, {}};
        case sof2::Key::Up: return {Qt::Key_Up, {}};
        case sof2::Key::Down: return {Qt::Key_Down, {}};
        case sof2::Key::Home: return {Qt::Key_Home, {}};
        case sof2::Key::End: return {Qt::Key_End, {}};
        case sof2::Key::Escape: return {Qt::Key_Escape, {}};
        case sof2::Key::Menu: return {Qt::Key_Menu, {}};
        case sof2::Key::History: return {Qt::Key_F8, {}};
        case sof2::Key::Favourites: return {Qt::Key_F7, {}};
        }
        // Reached only by a value outside the cases above. The switch has no default, so a
        // compiler can warn when a new key is not mapped.
        return {Qt::Key_unknown, {}};
    }

    // Logs the drag, then lets Qt's follow the mouse; logs a menu and picks
    // from it as the test says, as a modal menu would wait for a player.
    class DragLoggingShell : public QtShell {
    public:
        DragLoggingShell(Dialogs& dialogs, std::vector<std::string>& log) : QtShell(dialogs), log_(log) {}
        void Drag(WindowId id) override {
            // Logged before the base class acts, so the entry comes ahead of anything the drag
            // itself logs.
            log_.push_back("drag " + program().layout(id).name);
            QtShell::Drag(id);
        }
        std::optional<std::size_t> ChooseFromMenu(WindowId id, const std::vector<std::string>&,
                                                  std::optional<PixelRect>) override {
            log_.push_back("menu " + program().layout(id).name);
            // Returns at once, so no menu opens to block the test; an empty pick stands for a menu
            // left without a choice.
            return menuPick;
        }
        std::optional<std::size_t> menuPick;

    private:
        std::vector<std::string>& log_;
    };

    // The log and the dialogs come before the shell, which keeps references to them, so they are
    // built first and destroyed last.
    std::vector<std::string> log_;
    test::ScriptedDialogs dialogs_;
    DragLoggingShell shell_{dialogs_, log_};
    QTimer ticker_;
    std::optional<test::GamePrefix> prefix_;
};

}  // namespace

namespace contract {
// Runs every registered contract test on QtWindows, each with a fresh adapter made by its default
// constructor. It sits in the suite's own namespace because the macro uses names generated there.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ShellContract, QtWindows);
}  // namespace contract

}  // namespace sof2
