// SPDX-License-Identifier: MIT
#include "win32/form_window.h"

#include <windowsx.h>

#include "forms/boxes.h"
#include "text/wide_text.h"
#include "win32/gdi_surface.h"

namespace sof2 {
namespace {

// Posted once a minimised window is back, to take its task-bar button away.
constexpr UINT kLeaveTaskBar = WM_APP + 1;

DWORD BoxStyle(const Control& control) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    if (control.kind == Kind::ListBox) return kChild | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
    if (control.multiLine) return kChild | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
    return kChild | ES_AUTOHSCROLL;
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

}  // namespace

const wchar_t* FormWindow::ClassName() {
    static const ATOM registered = [] {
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
    CreateWindowExW(WS_EX_TOOLWINDOW, ClassName(), L"", WS_OVERLAPPED, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr,
                    nullptr, GetModuleHandleW(nullptr), this);
    SetWindowLongPtrW(window_, GWL_STYLE, WS_POPUP | WS_CLIPCHILDREN);
    CreateBoxes();
    FitToDpi(WindowDpi(window_));
}

FormWindow::~FormWindow() {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

HWND FormWindow::Child(std::string_view name) const {
    for (const Box& box : boxes_)
        if (box.control->name == name) return box.window;
    return nullptr;
}

void FormWindow::Draw(HDC dc) const {
    GdiSurface surface(dc, scale_, *font_, *gameFont_);
    PaintForm(layout_, surface);
}

void FormWindow::Minimise() {
    ShowWindow(window_, SW_HIDE);
    SetWindowLongPtrW(window_, GWL_EXSTYLE, WS_EX_APPWINDOW);
    ShowWindow(window_, SW_MINIMIZE);
}

void FormWindow::LeaveTaskBar() {
    if (!(GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_APPWINDOW) || IsIconic(window_)) return;
    ShowWindow(window_, SW_HIDE);
    SetWindowLongPtrW(window_, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    ShowWindow(window_, SW_SHOW);
}

void FormWindow::CreateBoxes() {
    for (const Control* control : BoxesBackToFront(layout_)) {
        HWND box = CreateWindowExW(WS_EX_CLIENTEDGE, control->kind == Kind::ListBox ? L"LISTBOX" : L"EDIT",
                                   Utf8ToWide(control->text).c_str(), BoxStyle(*control), 0, 0, 0, 0, window_, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        boxes_.push_back({control, box});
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
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: Press(lParam); return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: Release(lParam, message == WM_LBUTTONUP); return 0;
    case WM_ACTIVATE:
        if (KeepFocus(wParam)) return 0;
        break;
    case WM_SIZE:
        if (wParam == SIZE_RESTORED) PostMessageW(window_, kLeaveTaskBar, 0, 0);
        break;
    case kLeaveTaskBar: LeaveTaskBar(); return 0;
    case WM_MOVE: events_.moved(); break;
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_CHANGE) events_.textChanged();
        break;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        FitToDpi(HIWORD(wParam));
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CLOSE: events_.closeRequested(); return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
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

void FormWindow::Press(LPARAM at) {
    // A release outside the window still comes here.
    SetCapture(window_);
    const Control* control = mouse_.Press(layout_, scale_.Twips(GET_X_LPARAM(at)), scale_.Twips(GET_Y_LPARAM(at)));
    if (control) events_.activated(*control);
}

void FormWindow::Release(LPARAM at, bool leftButton) {
    if (GetCapture() == window_) ReleaseCapture();
    const Control* control =
        mouse_.Release(layout_, scale_.Twips(GET_X_LPARAM(at)), scale_.Twips(GET_Y_LPARAM(at)), leftButton);
    if (control) events_.activated(*control);
}

// Typing goes on in the box that had it when the window comes back to the
// front, say after a message box.
bool FormWindow::KeepFocus(WPARAM activation) {
    if (LOWORD(activation) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) focus_ = focus;
        return false;
    }
    if (!focus_ || HIWORD(activation)) return false;  // no box had it yet, or minimised
    SetFocus(focus_);
    return true;
}

}  // namespace sof2
