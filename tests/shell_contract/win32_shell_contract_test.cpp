// SPDX-License-Identifier: MIT
#include "platform/native_path.h"
#include "shell_contract/shell_contract.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/win32_input.h"
#include "text/wide_text.h"
#include "win32/win32_shell.h"

namespace sof2 {
namespace {

using contract::Button;

// Runs the typed ShellContract suite against the Win32 shell, with a fixture that turns the
// suite's actions into window messages and its questions into Win32 calls. Input goes to the
// shell's own windows, the shell's program reacts, and the fixture reads the outcome from window
// state, control text or a shared log of strings. The fixture owns that log, and the shell's
// subclass writes to it in place of the calls that would wait for a user. This pointer is the
// timer callback's way to the test's counter, since a lambda without captures reaches only static
// data.
int* ticking = nullptr;

// Logs the windows the program hides, its drags, its menus and its end. The
// system's move would wait for a button that no one lets go, and a menu for
// a pick, so a drag is only logged, and a menu picks as the test says.
class LoggingShell : public Win32Shell {
public:
    LoggingShell(Dialogs& dialogs, std::vector<std::string>& log) : Win32Shell(dialogs), log_(log) {
        // The lambda holds this, so the shell must stay at its address for as long as the callback
        // is set.
        endProgram = [this] { log_.push_back("end"); };
    }
    void Hide(WindowId id) override {
        // Logged before the window is hidden, so that whatever the hiding itself sets off comes
        // later in the log.
        log_.push_back("hide " + program().layout(id).name);
        Win32Shell::Hide(id);
    }
    void Drag(WindowId id) override { log_.push_back("drag " + program().layout(id).name); }
    std::optional<std::size_t> ChooseFromMenu(WindowId id, const std::vector<std::string>&,
                                              std::optional<PixelRect>) override {
        log_.push_back("menu " + program().layout(id).name);
        return menuPick;
    }
    // Empty until a test sets it, which reads as a menu left without a pick. It is not cleared
    // after use, so it answers later menus too.
    std::optional<std::size_t> menuPick;

private:
    std::vector<std::string>& log_;
};

class Win32Windows {
public:
    // An EXPECT, because a fatal ASSERT cannot return from a constructor. At another scale the
    // test fails but still runs on.
    Win32Windows() { EXPECT_EQ(WindowDpi(handle(WindowId::Main)), 96) << "the sizes are those at 96 DPI"; }

    WindowController& program() { return shell_.program(); }
    Shell& shell() { return shell_; }
    std::vector<std::string>& log() { return log_; }
    std::optional<std::size_t>& menuPick() { return shell_.menuPick; }

    void Click(WindowId id, std::string_view control, Button button = Button::Left) {
        if (button == Button::Left) return test::Click(shell_.window(id), control);
        if (button == Button::Right) return test::Click(shell_.window(id), control, WM_RBUTTONDOWN, WM_RBUTTONUP);
        test::Click(shell_.window(id), control, WM_MBUTTONDOWN, WM_MBUTTONUP);
    }
    void SystemClose(WindowId id) { SendMessageW(handle(id), WM_SYSCOMMAND, SC_CLOSE, 0); }
    bool Visible(WindowId id) { return IsWindowVisible(handle(id)); }
    bool Minimised(WindowId id) { return IsIconic(handle(id)); }
    bool HasTaskBarEntry(WindowId id) {
        const LONG_PTR style = GetWindowLongPtrW(handle(id), GWL_EXSTYLE);
        // A window with neither style counts as having no entry here, even though Windows may give
        // an unowned one an entry by itself.
        return (style & WS_EX_APPWINDOW) && !(style & WS_EX_TOOLWINDOW);
    }
    // Back from minimised, with the task-bar entry it has when not.
    bool Restore(WindowId id) {
        ShowWindow(handle(id), SW_RESTORE);
        const bool own = shell_.program().layout(id).ownEntry;
        // The second wait starts only once the first has succeeded, and it matters only for a
        // window with an entry of its own: the Preview must then be visible again too.
        return test::PumpUntil([&] { return !IsIconic(handle(id)) && HasTaskBarEntry(id) == own; }) &&
               test::PumpUntil([&] { return !own || IsWindowVisible(handle(WindowId::Preview)); });
    }
    void MoveTo(WindowId id, int x, int y) {
        // The two zeros are a size that SWP_NOSIZE has ignored. The other flags keep the stacking
        // order and the active window, so a move does not disturb the focus.
        SetWindowPos(handle(id), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    std::pair<int, int> Position(WindowId id) {
        const PixelRect area = test::AreaOf(handle(id));
        return {area.left, area.top};
    }
    std::u16string NameBox() {
        const std::wstring text = Utf8ToWide(shell_.NameBoxText());
        // wchar_t has 16 bits on Windows, so copying unit by unit keeps surrogate pairs whole.
        return {text.begin(), text.end()};
    }
    std::u16string ShownNameBox() {
        // Reads the control itself, where NameBox asks the shell, so a test can compare what is
        // shown with what the shell reports.
        const std::wstring text = WindowText(nameBox());
        return {text.begin(), text.end()};
    }
    void SetNameBox(const std::u16string& text) {
        SetWindowTextW(nameBox(), std::wstring(text.begin(), text.end()).c_str());
    }
    void Select(int from, int to) { SendMessageW(nameBox(), EM_SETSEL, static_cast<WPARAM>(from), to); }
    // Sent where the program has the window's focus, Shift held for Shift+Tab.
    void Key(WindowId id, sof2::Key key) {
        const Control* focus = program().Focused(id);
        // A focused box has a child window that takes the key; for other controls, or with no
        // focus, the key goes to the window itself.
        HWND target = focus && IsBox(*focus) ? shell_.window(id).Child(focus->name) : handle(id);
        BYTE keys[256];
        GetKeyboardState(keys);
        const BYTE shift = keys[VK_SHIFT];
        // Tab and BackTab share VK_TAB, so only the Shift state tells them apart. The high bit,
        // 0x80, marks a key as down in this table.
        if (key == sof2::Key::BackTab) keys[VK_SHIFT] = 0x80;
        SetKeyboardState(keys);
        // Sent, not posted: the key must be handled before the old Shift state is put back below.
        SendMessageW(target, WM_KEYDOWN, VirtualKey(key), 1);
        keys[VK_SHIFT] = shift;
        SetKeyboardState(keys);
    }
    bool NameBoxHasFocus() { return GetFocus() == nameBox(); }
    std::string Title(WindowId id) { return WideToUtf8(WindowText(handle(id))); }
    void StartTicking(int& ticks) {
        ticking = &ticks;
        // Without a window the system picks the timer's id, so it is kept for KillTimer. The
        // callback runs only while some loop on this thread dispatches messages, which makes the
        // count show whether messages still flow.
        ticker_ = SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT_PTR, DWORD) { ++*ticking; });
    }
    void StopTicking() {
        KillTimer(nullptr, ticker_);
        ticking = nullptr;
    }
    test::ScriptedDialogs& dialogs() { return dialogs_; }
    std::filesystem::path UseGameFolder() {
        program().UseInstallation(WideToUtf8(folder_.path().wstring()), SystemNativePath);
        return folder_ / "sof2mp.cfg";
    }
    std::vector<std::string> Messages(MessageList list) {
        const HWND box = shell_.Box(MessageListBox(list));
        std::vector<std::string> items;
        const auto count = SendMessageW(box, LB_GETCOUNT, 0, 0);
        for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
            // LB_GETTEXT also writes a terminating null, so "abc" needs four units; it returns 3,
            // and the resize then drops the null.
            std::wstring item(static_cast<std::size_t>(SendMessageW(box, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
            item.resize(
                static_cast<std::size_t>(SendMessageW(box, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
            items.push_back(WideToUtf8(item));
        }
        return items;
    }

private:
    static WPARAM VirtualKey(sof2::Key key) {
        switch (key) {
        case sof2::Key::Tab:
        case sof2::Key::BackTab: return VK_TAB;
        case sof2::Key::Enter: return VK_RETURN;
        case sof2::Key::Space: return VK_SPACE;
        case sof2::Key::Left: return VK_LEFT;
        case sof2::Key::Right: return VK_RIGHT;
        case sof2::Key::Up: return VK_UP;
        case sof2::Key::Down: return VK_DOWN;
        case sof2::Key::Home: return VK_HOME;
        case sof2::Key::End: return VK_END;
        case sof2::Key::Escape: return VK_ESCAPE;
        case sof2::Key::Menu: return VK_APPS;
        case sof2::Key::History: return VK_F8;
        case sof2::Key::Favourites: return VK_F7;
        }
        return 0;
    }
    HWND handle(WindowId id) { return shell_.window(id).handle(); }
    HWND nameBox() { return shell_.Box(kNameBox); }

    std::vector<std::string> log_;
    test::ScriptedDialogs dialogs_;
    // Declared after the log and the dialogs, because it takes references to both and must be
    // destroyed before them.
    LoggingShell shell_{dialogs_, log_};
    UINT_PTR ticker_ = 0;
    test::TempFolder folder_;
};

}  // namespace

namespace contract {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ShellContract, Win32Windows);
}  // namespace contract

}  // namespace sof2
