// SPDX-License-Identifier: MIT
#include "win32/win32_dialogs.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/wide_text.h"
#include "win32/folder_dialog.h"
#include "win32/resource_ids.h"
#include "win32/window_text.h"

namespace sof2 {
namespace {

// The window a box belongs to, which it opens over and gives the keyboard
// back to: the program's active window, else its window of its own in the
// task bar (main, or the splash before it).
HWND Owner() {
    if (HWND active = GetActiveWindow()) return active;
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM out) -> BOOL {
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) || std::wstring_view(name) != L"sof2name form")
                return TRUE;
            *reinterpret_cast<HWND*>(out) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The program's other windows take no input while a box is up: no other
// operation can start under it. The box itself disables its owner, and
// gives it back the activation as it goes.
class ProgramWindowsDisabled {
public:
    explicit ProgramWindowsDisabled(HWND owner) : owner_(owner) {
        EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this));
    }
    ~ProgramWindowsDisabled() {
        for (HWND window : disabled_) EnableWindow(window, TRUE);
    }
    ProgramWindowsDisabled(const ProgramWindowsDisabled&) = delete;
    ProgramWindowsDisabled& operator=(const ProgramWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM self) {
        auto* disabling = reinterpret_cast<ProgramWindowsDisabled*>(self);
        if (window != disabling->owner_ && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            disabling->disabled_.push_back(window);
        }
        return TRUE;
    }

    HWND owner_;
    std::vector<HWND> disabled_;
};

// Puts the box in the middle of the window it belongs to, within that
// window's screen: the system would put it in the middle of the screen.
void CentreOver(HWND box, HWND owner) {
    RECT over{}, own{};
    if (!owner || !GetWindowRect(owner, &over) || !GetWindowRect(box, &own)) return;
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &screen)) return;
    const RECT& area = screen.rcWork;
    const LONG width = own.right - own.left, height = own.bottom - own.top;
    const LONG left =
        std::clamp((over.left + over.right - width) / 2, area.left, std::max(area.left, area.right - width));
    const LONG top =
        std::clamp((over.top + over.bottom - height) / 2, area.top, std::max(area.top, area.bottom - height));
    SetWindowPos(box, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A message box comes up where the system puts it; the first window of the
// thread that is activated while this lives is put over the owner.
class CentredBox {
public:
    explicit CentredBox(HWND owner) {
        owner_ = owner;
        hook_ = owner ? SetWindowsHookExW(WH_CBT, Activated, nullptr, GetCurrentThreadId()) : nullptr;
    }
    ~CentredBox() {
        if (hook_) UnhookWindowsHookEx(hook_);
        hook_ = nullptr;
    }
    CentredBox(const CentredBox&) = delete;
    CentredBox& operator=(const CentredBox&) = delete;

private:
    static LRESULT CALLBACK Activated(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE && hook_) {
            CentreOver(reinterpret_cast<HWND>(wParam), owner_);
            UnhookWindowsHookEx(std::exchange(hook_, nullptr));
            return 0;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline HWND owner_ = nullptr;
    static inline HHOOK hook_ = nullptr;
};

int Box(const std::string& text, UINT buttons) {
    HWND owner = Owner();
    const ProgramWindowsDisabled others(owner);
    const CentredBox centred(owner);
    // Without an owner, MB_TASKMODAL disables every window of the program.
    return MessageBoxW(owner, Utf8ToWide(text).c_str(), Utf8ToWide(kDialogTitle).c_str(),
                       buttons | (owner ? MB_APPLMODAL : MB_TASKMODAL) | MB_SETFOREGROUND);
}

struct PromptState {
    std::wstring text;
    std::wstring answer;  // the default until OK takes the box's text
    std::optional<ProgramWindowsDisabled> othersDisabled;
};

void Close(HWND dialog, PromptState& state, INT_PTR result) {
    // Enabled again before the prompt goes, so that the system hands the
    // activation back to them rather than to another program.
    state.othersDisabled.reset();
    EndDialog(dialog, result);
}

INT_PTR CALLBACK PromptProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<PromptState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        state = reinterpret_cast<PromptState*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetWindowTextW(dialog, Utf8ToWide(kDialogTitle).c_str());
        SetDlgItemTextW(dialog, SOF2_PROMPT_TEXT, state->text.c_str());
        SetDlgItemTextW(dialog, SOF2_PROMPT_ANSWER, state->answer.c_str());
        CentreOver(dialog, GetWindow(dialog, GW_OWNER));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            state->answer = WindowText(GetDlgItem(dialog, SOF2_PROMPT_ANSWER));
            Close(dialog, *state, IDOK);
            return TRUE;
        // Cancel, Escape and the close box alike.
        case IDCANCEL: Close(dialog, *state, IDCANCEL); return TRUE;
        }
        break;
    }
    return FALSE;
}

// Task dialogs come with version 6 of the common controls, which the
// program's manifest asks for; without it (an old system, a host without
// the manifest) the question falls back to a message box.
using TaskDialogCall = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

TaskDialogCall TaskDialogIfAny() {
    HMODULE controls = GetModuleHandleW(L"comctl32.dll");
    if (!controls) controls = LoadLibraryW(L"comctl32.dll");
    if (!controls) return nullptr;
    return reinterpret_cast<TaskDialogCall>(reinterpret_cast<void*>(GetProcAddress(controls, "TaskDialogIndirect")));
}

constexpr int kFirstAnswer = 100;

// The task dialog puts its buttons in rows as wide as itself, in dialog
// units: at its own width long answers leave Cancel alone on a second row.
// The width, in those units, that holds them all in one row, or 0 where the
// dialog's own width does.
UINT OneRowWidth(const std::vector<std::wstring>& answers) {
    constexpr LONG kOwnWidth = 240, kSpacing = 5, kLeastButton = 50, kCaptionMargins = 14;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) return 0;
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC dc = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(dc, font);
    const auto pixels = [dc](std::wstring_view text) {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
        return size.cx;
    };
    // A dialog unit across is a quarter of the font's mean letter, as the
    // dialog measures it.
    const LONG letter = std::max(1L, (pixels(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2);
    LONG width = kSpacing;
    for (std::wstring answer : answers) {
        std::erase(answer, L'&');
        width += std::max(kLeastButton, pixels(answer) * 4 / letter + kCaptionMargins) + kSpacing;
    }
    SelectObject(dc, before);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return width > kOwnWidth ? static_cast<UINT>(width) : 0;
}

// The first two answers as Yes and No (one as OK), named in the text, and
// Cancel.
std::optional<std::size_t> ChooseInABox(const std::string& text, const std::vector<std::string>& answers) {
    const bool one = answers.size() == 1;
    std::string named = text;
    for (std::size_t i = 0; i < answers.size() && i < 2; ++i) {
        std::string answer = answers[i];
        std::erase(answer, '&');
        named += std::string(i == 0 ? (one ? "\r\n\r\nOK: " : "\r\n\r\nYes: ") : "\r\nNo: ") + answer;
    }
    const int pressed = Box(named, one ? MB_OKCANCEL : MB_YESNOCANCEL);
    if (pressed == IDYES || pressed == IDOK) return 0;
    if (pressed == IDNO) return 1;
    return std::nullopt;
}

}  // namespace

void Win32Dialogs::Message(const std::string& text) { Box(text, MB_OK); }

bool Win32Dialogs::AskYesNo(const std::string& text) { return Box(text, MB_YESNO) == IDYES; }

std::string Win32Dialogs::Prompt(const std::string& text, const std::string& defaultAnswer) {
    PromptState state{Utf8ToWide(text), Utf8ToWide(defaultAnswer), std::nullopt};
    HWND owner = Owner();
    state.othersDisabled.emplace(owner);
    const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(SOF2_PROMPT_DIALOG), owner,
                                           PromptProcedure, reinterpret_cast<LPARAM>(&state));
    return result == IDOK ? WideToUtf8(state.answer) : std::string();
}

// Cancel is the dialog's own button, which Escape presses (wine's task
// dialog takes Escape only where there is one).
std::optional<std::size_t> Win32Dialogs::Choose(const std::string& text, const std::vector<std::string>& answers,
                                                std::size_t preferred) {
    const auto taskDialog = TaskDialogIfAny();
    if (!taskDialog) return ChooseInABox(text, answers);
    const std::wstring title = Utf8ToWide(kDialogTitle);
    const std::wstring content = Utf8ToWide(text);
    std::vector<std::wstring> names;
    for (const auto& answer : answers) names.push_back(Utf8ToWide(answer));
    std::vector<TASKDIALOG_BUTTON> buttons;
    for (std::size_t i = 0; i < names.size(); ++i)
        buttons.push_back({kFirstAnswer + static_cast<int>(i), names[i].c_str()});
    HWND owner = Owner();
    std::vector<std::wstring> row = names;
    row.push_back(L"Cancel");
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.cxWidth = OneRowWidth(row);
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pszWindowTitle = title.c_str();
    config.pszContent = content.c_str();
    config.cButtons = static_cast<UINT>(buttons.size());
    config.pButtons = buttons.data();
    config.nDefaultButton = kFirstAnswer + static_cast<int>(preferred);
    int pressed = IDCANCEL;
    {
        const ProgramWindowsDisabled others(owner);
        if (FAILED(taskDialog(&config, &pressed, nullptr, nullptr))) return ChooseInABox(text, answers);
    }
    const int index = pressed - kFirstAnswer;
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return std::nullopt;
    return static_cast<std::size_t>(index);
}

std::optional<std::filesystem::path> Win32Dialogs::ChooseFolder(const std::string& text) {
    HWND owner = Owner();
    const ProgramWindowsDisabled othersDisabled(owner);
    return ShowFolderDialog(owner, Utf8ToWide(kDialogTitle), Utf8ToWide(text));
}

}  // namespace sof2
