// SPDX-License-Identifier: MIT
#include "win32/win32_shell.h"

#include <algorithm>
#include <span>
#include <string>

#include "forms/boxes.h"
#include "forms/name_box.h"
#include "text/wide_text.h"
#include "win32/window_text.h"

namespace sof2 {

Win32Shell::Win32Shell(Dialogs& dialogs)
    // Nothing is being written when the program ends, so it may end on the
    // spot, even inside a pause of the start-up.
    : endProgram([] { ExitProcess(0); }), program_(*this, dialogs) {
    for (const WindowId id : kWindows)
        windows_[static_cast<std::size_t>(id)] = std::make_unique<FormWindow>(program_.layout(id), EventsOf(id));
    // Every window but those of their own is owned by main: kept above it,
    // and out of the task bar and Alt+Tab.
    for (const WindowId id : kWindows)
        if (!program_.layout(id).ownEntry)
            SetWindowLongPtrW(handle(id), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(handle(WindowId::Main)));
    gameWatch_ = std::make_unique<Win32Timer>(handle(WindowId::Main));
    program_.NameBoxChanged();
}

FormWindow::Events Win32Shell::EventsOf(WindowId id) {
    return {
        .activated = [this, id](const Control& control) { program_.RunAction(id, control); },
        .menuRequested = [this, id](bool atPointer) { program_.OpenMenu(id, atPointer); },
        .key = [this, id](Key key) { program_.KeyPressed(id, key); },
        .boxFocused = [this, id](const Control& box) { program_.BoxFocused(id, box); },
        .moved = [this, id] { program_.WindowMoved(id); },
        .restored = [this, id] { program_.Restored(id); },
        .textChanged = [this] { NameBoxEdited(); },
        .listPicked =
            [this, id](const Control& box) {
                program_.ListPicked({id, box.name});
            },
        .closeRequested = [this, id] { program_.CloseRequested(id); },
        .sessionEnds = [this] { program_.SessionEnds(); },
    };
}

void Win32Shell::NameBoxEdited() {
    HWND box = Box(kNameBox);
    const std::wstring text = WindowText(box);
    const std::wstring shown = Utf8ToWide(ShownInNameBox(NameFromBox(WideToUtf8(text))));
    if (shown != text) {
        // One picture for one character: the caret and a selection stay.
        DWORD start = 0, end = 0;
        SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        SetWindowTextW(box, shown.c_str());
        SendMessageW(box, EM_SETSEL, start, static_cast<LPARAM>(end));
        return;  // the change is reported again
    }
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

std::string Win32Shell::NameBoxText() const { return NameFromBox(WideToUtf8(WindowText(Box(kNameBox)))); }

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
    SetWindowTextW(box, Utf8ToWide(ShownInNameBox(text)).c_str());
    const int end = GetWindowTextLengthW(box);
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
}

namespace {

// A row added, and the list's width to scroll through grown to hold it: a
// list box scrolls sideways only as far as it is told.
void AddRow(HWND list, const std::string& row) {
    const std::wstring text = Utf8ToWide(row);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    HDC dc = GetDC(list);
    const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, before);
    ReleaseDC(list, dc);
    // The list draws its rows a little in from its left edge.
    const LONG wanted = size.cx + metrics.tmAveCharWidth;
    if (wanted > SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0))
        SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(wanted), 0);
}

void ClearRows(HWND list) {
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    SendMessageW(list, LB_SETHORIZONTALEXTENT, 0, 0);
}

}  // namespace

void Win32Shell::SetChoices(const std::vector<std::string>& rows) {
    HWND list = Box(kChoicesBox);
    ClearRows(list);
    for (const auto& row : rows) AddRow(list, row);
    SendMessageW(list, LB_SETCURSEL, 0, 0);
}

std::optional<std::size_t> Win32Shell::SelectedChoice() const {
    const LRESULT row = SendMessageW(Box(kChoicesBox), LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) return std::nullopt;
    return static_cast<std::size_t>(row);
}

void Win32Shell::ClearMessages(MessageList list) { ClearRows(Box(MessageListBox(list))); }

std::optional<std::size_t> Win32Shell::PickedMessage(MessageList list) const {
    const LRESULT row = SendMessageW(Box(MessageListBox(list)), LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) return std::nullopt;
    return static_cast<std::size_t>(row);
}

void Win32Shell::AddMessage(MessageList list, const std::string& item) { AddRow(Box(MessageListBox(list)), item); }

// A row picked so tells the list nothing, unlike the player's pick.
void Win32Shell::PickMessage(MessageList list, std::optional<std::size_t> row) {
    SendMessageW(Box(MessageListBox(list)), LB_SETCURSEL, row ? static_cast<WPARAM>(*row) : static_cast<WPARAM>(-1), 0);
    program_.ListPicked(MessageListBox(list));
}

std::size_t Win32Shell::MessageCount(MessageList list) const {
    const LRESULT count = SendMessageW(Box(MessageListBox(list)), LB_GETCOUNT, 0, 0);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

}  // namespace sof2

namespace sof2 {

void Win32Shell::Focus(WindowId id, const Control& control) {
    FormWindow& form = window(id);
    if (GetForegroundWindow() != form.handle()) SetForegroundWindow(form.handle());
    if (IsBox(control)) {
        form.MarkFocus(nullptr);
        SetFocus(form.Child(control.name));
        return;
    }
    SetFocus(form.handle());
    form.MarkFocus(&control);
}

std::optional<std::size_t> Win32Shell::ChooseFromMenu(WindowId id, const std::vector<std::string>& items,
                                                      std::optional<PixelRect> under) {
    HWND owner = handle(id);
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < items.size(); ++i) AppendMenuW(menu, MF_STRING, i + 1, Utf8ToWide(items[i]).c_str());
    POINT at;
    if (under) {
        const RECT area = window(id).scale().Device(*under);
        at = {area.left, area.bottom};
        ClientToScreen(owner, &at);
    } else {
        GetCursorPos(&at);
    }
    // The menu closes as it should on a click elsewhere only for the window
    // in front, and only once the window has had a message after it.
    SetForegroundWindow(owner);
    const auto picked = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0,
                                       owner, nullptr);
    PostMessageW(owner, WM_NULL, 0, 0);
    DestroyMenu(menu);
    if (picked <= 0) return std::nullopt;
    return static_cast<std::size_t>(picked - 1);
}

PixelRect Win32Shell::Area(WindowId id) const {
    RECT area;
    GetWindowRect(handle(id), &area);
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

void Win32Shell::MoveTo(WindowId id, ScreenPoint place) {
    SetWindowPos(handle(id), nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::vector<PixelRect> Win32Shell::Screens() const {
    std::vector<PixelRect> screens;
    const auto add = [](HMONITOR monitor, HDC, LPRECT, LPARAM list) -> BOOL {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (!GetMonitorInfoW(monitor, &info)) return TRUE;
        auto& all = *reinterpret_cast<std::vector<PixelRect>*>(list);
        const RECT& work = info.rcWork;
        const PixelRect area{work.left, work.top, work.right - work.left, work.bottom - work.top};
        all.insert(info.dwFlags & MONITORINFOF_PRIMARY ? all.begin() : all.end(), area);
        return TRUE;
    };
    EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&screens));
    return screens;
}

}  // namespace sof2
