// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/control_names.h"
#include "forms/pause.h"
#include "forms/window_layouts.h"
#include "support/win32_input.h"
#include "win32/resource_ids.h"
#include "win32/win32_dialogs.h"
#include "win32/win32_event_waiter.h"

namespace sof2 {
namespace {

// Acts on the program's next dialog once it is up: a timer of the thread
// runs inside the dialog's own message loop.
class WhenUp {
public:
    // The action is stored first, then a thread timer with no window is set, so Look is called
    // from whatever message loop the thread runs next. Build the object before the call that opens
    // the dialog, because that call returns only once the dialog is closed. There is one static
    // slot, so a second WhenUp alive at the same time would replace the first one's action.
    explicit WhenUp(std::function<void(HWND)> act) {
        pending = std::move(act);
        timer_ = SetTimer(nullptr, 0, 20, Look);
    }
    // The timer belongs to no window, so the id from SetTimer is what ends it. Emptying the slot
    // drops an action that never ran, whose captured references to the test's locals would
    // otherwise dangle.
    ~WhenUp() {
        KillTimer(nullptr, timer_);
        pending = nullptr;
    }
    WhenUp(const WhenUp&) = delete;
    WhenUp& operator=(const WhenUp&) = delete;

private:
    // Called by EnumThreadWindows for the thread's top-level windows. "#32770" is the system's
    // class for dialog boxes, message boxes included. TRUE goes on to the next window, FALSE stops
    // at the first match.
    static BOOL CALLBACK IsDialog(HWND window, LPARAM found) {
        wchar_t systemClass[16] = {};
        GetClassNameW(window, systemClass, 16);
        if (!IsWindowVisible(window) || std::wstring_view(systemClass) != L"#32770") return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), IsDialog, reinterpret_cast<LPARAM>(&dialog));
        // The timer repeats every 20 ms, so a tick that comes before the dialog is visible just
        // returns and the next one looks again.
        if (!dialog || !pending) return;
        // The slot is emptied before the action runs: the action sends messages, and a tick
        // handled meanwhile must not start it a second time. A moved-from std::function has no
        // specified content, hence the explicit nullptr.
        auto act = std::move(pending);
        pending = nullptr;
        act(dialog);
    }

    // Static because a timer callback gets no pointer to the object that set the timer.
    static inline std::function<void(HWND)> pending;
    UINT_PTR timer_;
};

// The static texts of a message box: its text among them.
std::vector<std::wstring> StaticTexts(HWND dialog) {
    std::vector<std::wstring> texts;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM list) {
            wchar_t systemClass[16] = {};
            GetClassNameW(child, systemClass, 16);
            // Icons are of class Static too but have no window text, so the length check leaves
            // them out.
            if (std::wstring_view(systemClass) == L"Static" && GetWindowTextLengthW(child) > 0)
                reinterpret_cast<std::vector<std::wstring>*>(list)->push_back(WindowText(child));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// Sent, not posted: the button has dealt with the click, and its parent has been notified, by the
// time this returns.
void Press(HWND dialog, int button) { SendMessageW(GetDlgItem(dialog, button), BM_CLICK, 0, 0); }

// What the user does to the prompt, and what the program gets.
struct PromptCase {
    const char* what;
    // Runs inside the dialog's message loop and has to lead to its closing, or Prompt never
    // returns.
    std::function<void(HWND dialog, HWND answer)> act;
    // Empty both for a cancelled prompt and for OK on an emptied box; the caller cannot tell the
    // two apart.
    std::string expected;
};

TEST(Win32Dialogs, MessageIsTitledNameShowsTheTextAndHoldsOffTheOtherWindows) {
    const FormLayout layout = MainLayout();
    FormWindow window(layout, {[](const Control&) {}});
    ShowWindow(window.handle(), SW_SHOW);
    std::wstring title;
    std::vector<std::wstring> texts;
    // Starts as true, the wrong answer, so the check below also fails if the action never ran.
    bool othersEnabled = true;
    WhenUp act([&](HWND box) {
        title = WindowText(box);
        texts = StaticTexts(box);
        // Read while the box is up; after Message returns the window is enabled again, as the last
        // check shows.
        othersEnabled = IsWindowEnabled(window.handle());
        Press(box, IDOK);
    });
    Win32Dialogs().Message("error: uncheck read-only\r\n\r\nC:\\x\\sof2mp.cfg");
    EXPECT_EQ(title, L"name");
    EXPECT_EQ(texts, std::vector<std::wstring>{L"error: uncheck read-only\r\n\r\nC:\\x\\sof2mp.cfg"});
    EXPECT_FALSE(othersEnabled) << "no other operation can start meanwhile";
    EXPECT_TRUE(IsWindowEnabled(window.handle()));
}

// The box disables its owner, which takes the focus away before the owner
// hears that it is no longer active: the place is kept as the focus moves.
TEST(Win32Dialogs, TheKeyboardGoesBackWhereItWasAfterABox) {
    const FormLayout layout = MainLayout();
    FormWindow window(layout, {[](const Control&) {}});
    ShowWindow(window.handle(), SW_SHOW);
    SetForegroundWindow(window.handle());
    // The name box comes round again after the window itself, so a place remembered from an
    // earlier round and not updated would be caught.
    for (HWND place : {window.Child(kNameBox.name), window.handle(), window.Child(kNameBox.name)}) {
        SCOPED_TRACE(place == window.handle() ? "a control the window marks" : "the name box");
        SetFocus(place);
        // If the focus never got there, the comparison after the box would prove nothing.
        ASSERT_EQ(GetFocus(), place);
        WhenUp act([](HWND box) { Press(box, IDOK); });
        Win32Dialogs().Message("set");
        EXPECT_EQ(GetFocus(), place);
    }
}

TEST(Win32Dialogs, YesNoGivesTheButtonPressed) {
    for (const int button : {IDNO, IDYES}) {
        SCOPED_TRACE(button == IDYES ? "Yes" : "No");
        std::wstring title;
        WhenUp act([&](HWND box) {
            title = WindowText(box);
            Press(box, button);
        });
        EXPECT_EQ(Win32Dialogs().AskYesNo("unbind?"), button == IDYES);
        EXPECT_EQ(title, L"name");
    }
}

TEST(Win32Dialogs, PromptShowsTheDefaultAndGivesTheAnswerOrNothing) {
    const PromptCase cases[] = {
        {"OK on the default", [](HWND dialog, HWND) { Press(dialog, IDOK); }, "KP_*"},
        {"Enter after typing",
         [](HWND, HWND answer) {
             SetWindowTextW(answer, L"f5");
             // Posted so that the key passes through the message loop, where a dialog turns Enter
             // and Escape into its buttons. A sent key would go straight to the edit control and
             // skip that step.
             PostMessageW(answer, WM_KEYDOWN, VK_RETURN, 0);
         },
         "f5"},
        {"Escape", [](HWND, HWND answer) { PostMessageW(answer, WM_KEYDOWN, VK_ESCAPE, 0); }, ""},
        {"Cancel",
         [](HWND dialog, HWND answer) {
             // Text is typed first to show that Cancel drops it instead of returning it.
             SetWindowTextW(answer, L"f5");
             Press(dialog, IDCANCEL);
         },
         ""},
        {"the close box", [](HWND dialog, HWND) { SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }, ""},
        {"OK on an emptied box",
         [](HWND dialog, HWND answer) {
             SetWindowTextW(answer, L"");
             Press(dialog, IDOK);
         },
         ""},
    };
    const FormLayout layout = MainLayout();
    FormWindow window(layout, {[](const Control&) {}});
    ShowWindow(window.handle(), SW_SHOW);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring title, text, shown;
        // Each starting value differs from the one expected below, so a value the action fails to
        // fill in does not pass by chance.
        DWORD selectionStart = 1, selectionEnd = 0;
        bool answerHasFocus = false, othersEnabled = true;
        WhenUp act([&](HWND dialog) {
            HWND answer = GetDlgItem(dialog, SOF2_PROMPT_ANSWER);
            title = WindowText(dialog);
            text = WindowText(GetDlgItem(dialog, SOF2_PROMPT_TEXT));
            shown = WindowText(answer);
            answerHasFocus = GetFocus() == answer;
            SendMessageW(answer, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart),
                         reinterpret_cast<LPARAM>(&selectionEnd));
            othersEnabled = IsWindowEnabled(window.handle());
            // Last, because it may close the dialog, after which its texts, focus and selection
            // can no longer be read.
            c.act(dialog, answer);
        });
        EXPECT_EQ(Win32Dialogs().Prompt("bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key", "KP_*"),
                  c.expected);
        EXPECT_EQ(title, L"name");
        EXPECT_EQ(text, L"bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key");
        EXPECT_EQ(shown, L"KP_*");
        EXPECT_TRUE(answerHasFocus);
        EXPECT_EQ(selectionStart, 0u);
        // "KP_*" has four characters, so a selection from 0 to 4 covers the whole default.
        EXPECT_EQ(selectionEnd, 4u) << "typing replaces the default";
        EXPECT_FALSE(othersEnabled);
        EXPECT_TRUE(IsWindowEnabled(window.handle()));
    }
}

// The history's question: two long answers and Cancel, in one row, each
// answer given by its button.
TEST(Win32Dialogs, ChooseShowsLongAnswersInOneRowAndGivesThePressedOne) {
    const std::vector<std::string> answers{"&Restore the file as it was before", "Take its &name into the name box"};
    // The answers' buttons are numbered from 100, so 101 is the second one and gives index 1;
    // Cancel gives no index at all.
    for (const int pressed : {101, IDCANCEL}) {
        SCOPED_TRACE(pressed);
        std::vector<RECT> buttons;
        WhenUp act([&](HWND dialog) {
            for (const int id : {100, 101, IDCANCEL}) {
                // Zeroed, so a button that does not exist leaves an empty area and fails the width
                // check below.
                RECT area{};
                GetWindowRect(GetDlgItem(dialog, id), &area);
                buttons.push_back(area);
            }
            Press(dialog, pressed);
        });
        const auto answer = Win32Dialogs().Choose("Change 2: the name set", answers, 0);
        EXPECT_EQ(answer, pressed == 101 ? std::optional<std::size_t>(1) : std::nullopt);
        ASSERT_EQ(buttons.size(), 3u);
        for (const RECT& button : buttons) {
            EXPECT_GT(button.right, button.left) << "every button is shown";
            EXPECT_EQ(button.top, buttons[0].top) << "one row";
        }
    }
}

TEST(Win32EventWaiter, PauseKeepsWindowsAliveAndEndsOnTime) {
    // Static so that the lambda can count without a capture: only a lambda without captures
    // converts to the plain function pointer SetTimer takes.
    static int ticks = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) { ++ticks; });
    Win32EventWaiter waiter;
    const auto start = std::chrono::steady_clock::now();
    Pause(1, waiter);
    const auto took = std::chrono::steady_clock::now() - start;
    KillTimer(nullptr, timer);
    EXPECT_GE(took, std::chrono::milliseconds(1000));
    EXPECT_LE(took, std::chrono::milliseconds(1500));
    // A 10 ms timer could tick up to about 100 times in the second, fewer with the system's coarse
    // clock; 20 leaves room for a slow machine, while a pause that blocked the thread would give
    // none.
    EXPECT_GT(ticks, 20) << "timers and repaints run during the pause";
}

}  // namespace
}  // namespace sof2
