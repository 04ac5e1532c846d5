// SPDX-License-Identifier: MIT
#include "win32/win32_shell.h"

#include <algorithm>
#include <span>
#include <string>

#include "forms/boxes.h"
#include "text/wide_text.h"
#include "win32/window_text.h"

namespace sof2 {

Win32Shell::Win32Shell(Dialogs& dialogs)
    // Nothing is being written when the program ends, so it may end on the
    // spot, even inside a pause of the start-up.
    : endProgram([] { ExitProcess(0); }), program_(*this, dialogs) {
    for (const WindowId id : kWindows)
        windows_[static_cast<std::size_t>(id)] = std::make_unique<FormWindow>(
            program_.layout(id),
            FormWindow::Events{[this, id](const Control& control) { program_.Run(id, control); },
                               [this, id] { program_.WindowMoved(id); }, [this] { program_.NameBoxChanged(); },
                               [this, id] { program_.CloseRequested(id); }});
    gameWatch_ = std::make_unique<WindowTimer>(handle(WindowId::Main));
    program_.NameBoxChanged();
}

HWND Win32Shell::Box(const BoxPlace& place) const { return FoundBox(window(place.window).Child(place.name), place); }

void Win32Shell::Show(WindowId id) { ShowWindow(handle(id), SW_SHOW); }

void Win32Shell::Hide(WindowId id) { ShowWindow(handle(id), SW_HIDE); }

void Win32Shell::Minimise(WindowId id) { window(id).Minimise(); }

bool Win32Shell::IsShown(WindowId id) const { return IsWindowVisible(handle(id)); }

// The system moves the window as if its caption had been grabbed, until the
// button is let go.
void Win32Shell::Drag(WindowId id) {
    ReleaseCapture();
    SendMessageW(handle(id), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void Win32Shell::Dock(WindowId id, WindowId under) {
    RECT anchor;
    GetWindowRect(handle(under), &anchor);
    SetWindowPos(handle(id), nullptr, anchor.left, anchor.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Win32Shell::Left(WindowId id) const {
    RECT area;
    GetWindowRect(handle(id), &area);
    return MulDiv(area.left, kBaseDpi, window(id).scale().dpi());
}

void Win32Shell::MoveLeftEdge(WindowId id, int left) {
    RECT area;
    GetWindowRect(handle(id), &area);
    SetWindowPos(handle(id), nullptr, window(id).scale().Pixels(left), area.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Shell::RepaintNow(WindowId id) {
    RedrawWindow(handle(id), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void Win32Shell::Invalidate(WindowId id) { InvalidateRect(handle(id), nullptr, FALSE); }

void Win32Shell::EndProgram() { endProgram(); }

std::string Win32Shell::NameBoxText() const { return WideToUtf8(WindowText(Box(kNameBox))); }

// In front of the selection, if there is one.
std::size_t Win32Shell::NameBoxCaret() const {
    DWORD start = 0;
    SendMessageW(Box(kNameBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    const std::wstring text = WindowText(Box(kNameBox));
    return CharactersIn(std::span(text.data(), std::min<std::size_t>(start, text.size())));
}

// The caret goes behind the text, as in Qt's box: an EDIT would put it in
// front, and palette clicks in a row would then come out in reverse.
void Win32Shell::SetNameBoxText(const std::string& text) {
    HWND box = Box(kNameBox);
    SetWindowTextW(box, Utf8ToWide(text).c_str());
    const int end = GetWindowTextLengthW(box);
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
}

void Win32Shell::SetChoices(const std::vector<std::string>& rows) {
    HWND list = Box(kChoicesBox);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const auto& row : rows) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(row).c_str()));
    SendMessageW(list, LB_SETCURSEL, 0, 0);
}

std::optional<std::size_t> Win32Shell::SelectedChoice() const {
    const LRESULT row = SendMessageW(Box(kChoicesBox), LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) return std::nullopt;
    return static_cast<std::size_t>(row);
}

void Win32Shell::ClearMessages(MessageList list) { SendMessageW(Box(MessageListBox(list)), LB_RESETCONTENT, 0, 0); }

std::optional<std::size_t> Win32Shell::PickedMessage(MessageList list) const {
    const LRESULT row = SendMessageW(Box(MessageListBox(list)), LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) return std::nullopt;
    return static_cast<std::size_t>(row);
}

void Win32Shell::AddMessage(MessageList list, const std::string& item) {
    SendMessageW(Box(MessageListBox(list)), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(item).c_str()));
}

std::size_t Win32Shell::MessageCount(MessageList list) const {
    const LRESULT count = SendMessageW(Box(MessageListBox(list)), LB_GETCOUNT, 0, 0);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

}  // namespace sof2
