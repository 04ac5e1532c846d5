// SPDX-License-Identifier: MIT
#include "win32/win32_dialogs.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "text/wide_text.h"
#include "win32/folder_dialog.h"
#include "win32/resource_ids.h"
#include "win32/window_text.h"

namespace sof2 {
namespace {

int Box(const std::string& text, UINT buttons) {
    // Without an owner, MB_TASKMODAL disables every window of the program.
    return MessageBoxW(nullptr, Utf8ToWide(text).c_str(), Utf8ToWide(kDialogTitle).c_str(),
                       buttons | MB_TASKMODAL | MB_SETFOREGROUND);
}

// What MB_TASKMODAL does for a message box, done for the prompt: the
// program's other windows take no input while it is up.
class ProgramWindowsDisabled {
public:
    ProgramWindowsDisabled() { EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this)); }
    ~ProgramWindowsDisabled() {
        for (HWND window : disabled_) EnableWindow(window, TRUE);
    }
    ProgramWindowsDisabled(const ProgramWindowsDisabled&) = delete;
    ProgramWindowsDisabled& operator=(const ProgramWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM self) {
        if (IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            reinterpret_cast<ProgramWindowsDisabled*>(self)->disabled_.push_back(window);
        }
        return TRUE;
    }

    std::vector<HWND> disabled_;
};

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
    state.othersDisabled.emplace();
    const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(SOF2_PROMPT_DIALOG), nullptr,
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
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pszWindowTitle = title.c_str();
    config.pszContent = content.c_str();
    config.cButtons = static_cast<UINT>(buttons.size());
    config.pButtons = buttons.data();
    config.nDefaultButton = kFirstAnswer + static_cast<int>(preferred);
    int pressed = IDCANCEL;
    {
        const ProgramWindowsDisabled others;
        if (FAILED(taskDialog(&config, &pressed, nullptr, nullptr))) return ChooseInABox(text, answers);
    }
    const int index = pressed - kFirstAnswer;
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return std::nullopt;
    return static_cast<std::size_t>(index);
}

std::optional<std::filesystem::path> Win32Dialogs::ChooseFolder(const std::string& text) {
    const ProgramWindowsDisabled othersDisabled;
    return ShowFolderDialog(Utf8ToWide(kDialogTitle), Utf8ToWide(text));
}

}  // namespace sof2
