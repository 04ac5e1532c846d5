// SPDX-License-Identifier: MIT
#include "win32/win32_dialogs.h"

#include <windows.h>

#include <optional>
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

std::optional<std::filesystem::path> Win32Dialogs::ChooseFolder(const std::string& text) {
    const ProgramWindowsDisabled othersDisabled;
    return ShowFolderDialog(Utf8ToWide(kDialogTitle), Utf8ToWide(text));
}

}  // namespace sof2
