// SPDX-License-Identifier: MIT
#include "win32/form_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <optional>

#include "forms/accessible.h"
#include "forms/boxes.h"
#include "text/wide_text.h"
#include "win32/form_accessible.h"
#include "win32/win32_surface.h"

namespace sof2 {
namespace {

// Posted once a minimised window is back, to take its task-bar button away.
constexpr UINT kLeaveTaskBar = WM_APP + 1;

DWORD BoxStyle(const Control& control) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    // Scrolled sideways where a line is longer than the list, as Qt's is.
    if (control.kind == Kind::ListBox) return kChild | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY;
    if (control.multiLine) return kChild | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
    return kChild | ES_AUTOHSCROLL;
}

bool ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

std::optional<Key> KeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_TAB: return ShiftDown() ? Key::BackTab : Key::Tab;
    case VK_RETURN: return Key::Enter;
    case VK_SPACE: return Key::Space;
    case VK_LEFT: return Key::Left;
    case VK_RIGHT: return Key::Right;
    case VK_UP: return Key::Up;
    case VK_DOWN: return Key::Down;
    case VK_HOME: return Key::Home;
    case VK_END: return Key::End;
    case VK_ESCAPE: return Key::Escape;
    case VK_APPS: return Key::Menu;
    case VK_F8: return Key::History;
    case VK_F7: return Key::Favourites;
    }
    return std::nullopt;
}

// A bitmap to paint into before it goes to the screen in one piece, so
// that a window that slides does not flicker.
class Canvas {
public:
    Canvas(HDC screen, SIZE size)
        : dc_(CreateCompatibleDC(screen)), bitmap_(CreateCompatibleBitmap(screen, size.cx, size.cy)) {
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

// The palette's entries by their index in the table, as the tips know them.
TTTOOLINFOW Tip(HWND window, UINT_PTR index) {
    TTTOOLINFOW tip{};
    tip.cbSize = TTTOOLINFOW_V2_SIZE;
    tip.hwnd = window;
    tip.uId = index;
    return tip;
}

}  // namespace

const wchar_t* FormWindow::ClassName() {
    static const ATOM registered = [] {
        // The tooltips' class.
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
        WNDCLASSEXW form{};
        form.cbSize = sizeof form;
        form.lpfnWndProc = Procedure;
        form.hInstance = GetModuleHandleW(nullptr);
        // The program's icon, resource 1 of resources/windows/sof2name.rc,
        // for the task bar while a window is minimised.
        form.hIcon = LoadIconW(form.hInstance, MAKEINTRESOURCEW(1));
        form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        form.lpszClassName = L"sof2name form";
        return RegisterClassExW(&form);
    }();
    return MAKEINTATOM(registered);
}

FormWindow::FormWindow(const FormLayout& layout, Events events) : layout_(layout), events_(std::move(events)) {
    // Made as an overlapped window, which comes up where the system puts new
    // windows, then stripped of its frame.
    CreateWindowExW(layout_.ownEntry ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW, ClassName(),
                    Utf8ToWide(WindowTitle(layout_.id)).c_str(), WS_OVERLAPPED, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                    nullptr, nullptr, GetModuleHandleW(nullptr), this);
    SetWindowLongPtrW(window_, GWL_STYLE, WS_POPUP | WS_CLIPCHILDREN);
    CreateBoxes();
    CreateTips();
    FitToDpi(WindowDpi(window_));
}

FormWindow::~FormWindow() {
    for (Box& box : boxes_) {
        RemoveWindowSubclass(box.window, BoxProcedure, 0);
        if (!box.accessible) continue;
        box.accessible->Disconnect();
        box.accessible->Release();
    }
    if (accessible_) {
        accessible_->Disconnect();
        accessible_->Release();
    }
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

HWND FormWindow::Child(std::string_view name) const {
    for (const Box& box : boxes_)
        if (box.control->name == name) return box.window;
    return nullptr;
}

void FormWindow::Draw(HDC dc) const {
    Win32Surface surface(dc, scale_, *font_, *gameFont_);
    PaintForm(layout_, surface, focused_);
}

void FormWindow::Minimise() {
    RECT area;
    GetWindowRect(window_, &area);
    place_ = {area.left, area.top};
    ShowWindow(window_, SW_HIDE);
    SetWindowLongPtrW(window_, GWL_EXSTYLE, WS_EX_APPWINDOW);
    ShowWindow(window_, SW_MINIMIZE);
}

void FormWindow::LeaveTaskBar() {
    if (layout_.ownEntry || !(GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_APPWINDOW) || IsIconic(window_)) return;
    ShowWindow(window_, SW_HIDE);
    SetWindowLongPtrW(window_, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    ShowWindow(window_, SW_SHOW);
}

void FormWindow::MarkFocus(const Control* control) {
    focused_ = control;
    InvalidateRect(window_, nullptr, FALSE);
    if (control) NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, AccessibleChildId(layout_, *control));
}

void FormWindow::TextsChanged() {
    InvalidateRect(window_, nullptr, FALSE);
    for (const Control* control : AccessibleControls(layout_))
        if (control->kind == Kind::Label || control->kind == Kind::GameText)
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, AccessibleChildId(layout_, *control));
}

RECT FormWindow::ScreenArea(const Control& control) const {
    RECT area = scale_.Device(ToPixels(FocusArea(control)));
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

void FormWindow::CreateBoxes() {
    for (const Control* control : BoxesBackToFront(layout_)) {
        HWND box = CreateWindowExW(WS_EX_CLIENTEDGE, control->kind == Kind::ListBox ? L"LISTBOX" : L"EDIT",
                                   Utf8ToWide(control->text).c_str(), BoxStyle(*control), 0, 0, 0, 0, window_, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        boxes_.push_back({control, box});
    }
    // The boxes stay where they are from here on.
    for (Box& box : boxes_) SetWindowSubclass(box.window, BoxProcedure, 0, reinterpret_cast<DWORD_PTR>(&box));
}

// A swatch's or a symbol's tip names it and its code; "^&" keeps its "&".
void FormWindow::CreateTips() {
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0,
                            0, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (std::size_t i = 0; i < layout_.controls.size(); ++i) {
        const Control& control = layout_.controls[i];
        if (control.palette == Palette::None) continue;
        std::wstring name = Utf8ToWide(AccessibleName(layout_, control));
        TTTOOLINFOW tip = Tip(window_, i);
        tip.uFlags = TTF_SUBCLASS;
        tip.lpszText = name.data();
        SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tip));
    }
}

void FormWindow::FitToDpi(int dpi) {
    scale_ = Scale(dpi);
    auto font = std::make_unique<WindowFont>(dpi);
    const SIZE size = scale_.WindowSize(layout_);
    SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    for (const Box& box : boxes_) {
        const RECT area = scale_.Device(ToPixels(box.control->rect));
        MoveWindow(box.window, area.left, area.top, area.right - area.left, area.bottom - area.top, FALSE);
        SendMessageW(box.window, WM_SETFONT, reinterpret_cast<WPARAM>(font->get()), FALSE);
    }
    for (std::size_t i = 0; i < layout_.controls.size(); ++i) {
        if (layout_.controls[i].palette == Palette::None) continue;
        TTTOOLINFOW tip = Tip(window_, i);
        tip.rect = scale_.Device(ToPixels(layout_.controls[i].rect));
        SendMessageW(tips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tip));
    }
    // The boxes have let go of the old font.
    font_ = std::move(font);
    gameFont_ = std::make_unique<WindowFont>(dpi, Face::Game);
    InvalidateRect(window_, nullptr, TRUE);
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<FormWindow*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->Handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;  // the table paints every pixel
    case WM_LBUTTONDOWN: Press(lParam, MouseButton::Left); return 0;
    case WM_RBUTTONDOWN: Press(lParam, MouseButton::Right); return 0;
    case WM_MBUTTONDOWN: Press(lParam, MouseButton::Middle); return 0;
    case WM_LBUTTONUP: Release(lParam, MouseButton::Left); return 0;
    case WM_RBUTTONUP: Release(lParam, MouseButton::Right); return 0;
    case WM_MBUTTONUP: Release(lParam, MouseButton::Middle); return 0;
    case WM_KEYDOWN:
        if (PressKey(wParam)) return 0;
        break;
    case WM_KEYUP:
        if (wParam == VK_APPS) return 0;  // the key went down as the menu key
        break;
    case WM_SYSKEYDOWN:
        if (wParam != VK_F10 || !ShiftDown()) break;
        events_.key(Key::Menu);
        return 0;
    case WM_GETOBJECT:
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) return ObjectForReaders(wParam);
        break;
    case WM_ACTIVATE:
        if (KeepFocus(wParam)) return 0;
        break;
    case WM_SETFOCUS: focus_ = window_; break;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) minimised_ = true;
        if (wParam == SIZE_RESTORED) PostMessageW(window_, kLeaveTaskBar, 0, 0);
        break;
    case kLeaveTaskBar:
        LeaveTaskBar();
        if (!std::exchange(minimised_, false)) return 0;
        // Taken off the task bar, a window may come back elsewhere.
        SetWindowPos(window_, nullptr, place_.x, place_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        events_.restored();
        return 0;
    case WM_MOVE: events_.moved(); break;
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_CHANGE) events_.textChanged();
        if (HIWORD(wParam) == LBN_SELCHANGE)
            for (const Box& box : boxes_)
                if (box.window == reinterpret_cast<HWND>(lParam)) events_.listPicked(*box.control);
        break;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        FitToDpi(HIWORD(wParam));
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CLOSE: events_.closeRequested(); return 0;
    // A logout or a shutdown never waits for a question: waiting changes
    // are kept on disk already.
    case WM_QUERYENDSESSION: return TRUE;
    case WM_ENDSESSION:
        if (wParam) events_.sessionEnds();
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Tab and Esc leave a box for the window's own order and close, the menu key
// opens the window's menu and F8 the history; a box's own keys stay its own. Its focus is reported, and its name given.
LRESULT CALLBACK FormWindow::BoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR box) {
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(GetParent(window), GWLP_USERDATA));
    if (!form) return DefSubclassProc(window, message, wParam, lParam);
    return form->HandleBox(*reinterpret_cast<Box*>(box), message, wParam, lParam);
}

LRESULT FormWindow::HandleBox(Box& box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        if (wParam != VK_TAB && wParam != VK_ESCAPE && wParam != VK_F8 && wParam != VK_F7 && wParam != VK_APPS) break;
        events_.key(*KeyOf(wParam));
        return 0;
    case WM_KEYUP:
        if (wParam == VK_APPS) return 0;  // the window's menu, not the box's own
        break;
    case WM_CHAR:
        if (wParam == L'\t' || wParam == 0x1B) return 0;
        break;
    case WM_SETFOCUS: {
        const LRESULT done = DefSubclassProc(box.window, message, wParam, lParam);
        focus_ = box.window;
        MarkFocus(nullptr);
        events_.boxFocused(*box.control);
        return done;
    }
    case WM_GETOBJECT:
        if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) break;
        if (!box.accessible) box.accessible = NamedBoxAccessible::Make(box.window, *this, *box.control);
        if (box.accessible) return LresultFromObject(__uuidof(IAccessible), wParam, box.accessible);
        break;
    }
    return DefSubclassProc(box.window, message, wParam, lParam);
}

LRESULT FormWindow::ObjectForReaders(WPARAM wParam) {
    if (!accessible_) accessible_ = new FormAccessible(*this);
    return LresultFromObject(__uuidof(IAccessible), wParam, accessible_);
}

bool FormWindow::PressKey(WPARAM virtualKey) {
    const std::optional<Key> key = KeyOf(virtualKey);
    if (!key) return false;
    events_.key(*key);
    return true;
}

void FormWindow::Paint() {
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(window_, &paint);
    const SIZE size = scale_.WindowSize(layout_);
    const Canvas canvas(screen, size);
    Draw(canvas.dc());
    BitBlt(screen, 0, 0, size.cx, size.cy, canvas.dc(), 0, 0, SRCCOPY);
    EndPaint(window_, &paint);
}

void FormWindow::Report(const MouseDue& due) {
    if (due.menu)
        events_.menuRequested(true);
    else if (due.control)
        events_.activated(*due.control);
}

// A click anywhere makes the window the active one, so that its keys and
// Alt+F4 reach it; a release outside the window still comes here.
void FormWindow::Press(LPARAM at, MouseButton button) {
    if (GetForegroundWindow() != window_) SetForegroundWindow(window_);
    SetCapture(window_);
    Report(mouse_.Press(layout_, scale_.Twips(GET_X_LPARAM(at)), scale_.Twips(GET_Y_LPARAM(at)), button));
}

void FormWindow::Release(LPARAM at, MouseButton button) {
    if (GetCapture() == window_) ReleaseCapture();
    Report(mouse_.Release(layout_, scale_.Twips(GET_X_LPARAM(at)), scale_.Twips(GET_Y_LPARAM(at)), button));
}

// Typing goes on where it was when the window comes back to the front, say
// after a message box: in a box, or on the control the window marks. Where
// it was is kept as it moves, as a box disables its owner, and so takes the
// focus away, before the owner is told that it is no longer active.
bool FormWindow::KeepFocus(WPARAM activation) {
    if (LOWORD(activation) == WA_INACTIVE || !focus_ || HIWORD(activation)) return false;
    SetFocus(focus_);
    return true;
}

}  // namespace sof2
