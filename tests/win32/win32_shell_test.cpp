// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "binds/key_names.h"
#include "forms/palettes.h"
#include "support/scripted_dialogs.h"
#include "support/win32_input.h"
#include "text/code_page.h"
#include "text/wide_text.h"
#include "win32/win32_shell.h"

namespace sof2 {
namespace {

using test::AreaOf;
using test::Click;

// Logs the windows the program hides and its end, in order. What every shell
// does is checked by the shell contract; here is what is Win32's own.
class LoggingShell : public Win32Shell {
public:
    // Replaces the program's end with a log entry, so closing main can be tested without ending
    // the test run.
    explicit LoggingShell(Dialogs& dialogs) : Win32Shell(dialogs) {
        endProgram = [this] { log.push_back("end"); };
    }

    std::vector<std::string> log;

    void Hide(WindowId id) override {
        // Logged before the base class acts, so the log keeps the order of the calls even if
        // hiding one window leads to another.
        log.push_back("hide " + program().layout(id).name);
        // Still hides the real window, which the tests check with IsWindowVisible.
        Win32Shell::Hide(id);
    }
};

class Win32ShellTest : public ::testing::Test {
protected:
    test::ScriptedDialogs dialogs;
    LoggingShell shell{dialogs};

    // A fatal failure in SetUp skips the test's body, so at another scale there is one clear
    // message instead of a row of wrong sizes.
    void SetUp() override { ASSERT_EQ(WindowDpi(handle(WindowId::Main)), 96) << "the sizes below are those at 96 DPI"; }

    FormWindow& window(WindowId id) { return shell.window(id); }
    HWND handle(WindowId id) { return shell.window(id).handle(); }
    HWND nameBox() { return shell.Box(kNameBox); }
    LONG_PTR ExtendedStyle(WindowId id) { return GetWindowLongPtrW(handle(id), GWL_EXSTYLE); }
};

TEST_F(Win32ShellTest, WindowsAreCaptionlessOfTheirSize) {
    const struct {
        WindowId window;
        int width, height;
    } cases[] = {{WindowId::LoadUp, 163, 108},
                 {WindowId::Main, 304, 220},
                 {WindowId::ViewBinds, 433, 316},
                 {WindowId::BindValues, 232, 151}};
    for (const auto& c : cases) {
        SCOPED_TRACE(shell.program().layout(c.window).name);
        const PixelRect area = AreaOf(handle(c.window));
        EXPECT_EQ(area.width, c.width);
        EXPECT_EQ(area.height, c.height);
        const LONG_PTR style = GetWindowLongPtrW(handle(c.window), GWL_STYLE);
        EXPECT_TRUE(style & WS_POPUP);
        // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so this also rules out a plain
        // border.
        EXPECT_FALSE(style & WS_CAPTION);
        // Main and the splash in the task bar, the others off it.
        const bool own = shell.program().layout(c.window).ownEntry;
        // WS_EX_APPWINDOW asks for a task bar entry and WS_EX_TOOLWINDOW keeps a window out of it;
        // each window must have exactly one of the two.
        EXPECT_EQ((ExtendedStyle(c.window) & WS_EX_APPWINDOW) != 0, own);
        EXPECT_EQ((ExtendedStyle(c.window) & WS_EX_TOOLWINDOW) != 0, !own) << "kept off the task bar";
        // The shell creates its windows hidden; nothing is on screen until the program shows it.
        EXPECT_FALSE(shell.IsShown(c.window));
    }
}

TEST_F(Win32ShellTest, BoxesAreTheSystemsControlsInPlaceInTahoma) {
    const struct {
        BoxPlace box;
        const wchar_t* systemClass;
        PixelRect area;
    } cases[] = {
        {kNameBox, L"Edit", {98, 35, 193, 19}},
        {MessageListBox(MessageList::Global), L"ListBox", {10, 44, 204, 123}},
        {MessageListBox(MessageList::Team), L"ListBox", {218, 44, 204, 123}},
        {kKeyNamesBox, L"Edit", {10, 21, 211, 119}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box.name));
        HWND box = shell.Box(c.box);
        ASSERT_TRUE(box);
        wchar_t systemClass[32] = {};
        GetClassNameW(box, systemClass, 32);
        EXPECT_STREQ(systemClass, c.systemClass);
        EXPECT_EQ(AreaOf(box), c.area);
        LOGFONTW font{};
        // WM_GETFONT hands out the font the box goes on using, and GetObjectW only copies its
        // description, so the test must not delete it.
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)), sizeof font, &font);
        EXPECT_STREQ(font.lfFaceName, L"Tahoma");
        // A negative height is that of the characters without the leading: 6.75 * 96 / 72 = 9.
        EXPECT_EQ(font.lfHeight, -9) << "6.75 points at 96 DPI";
        EXPECT_EQ(font.lfWeight, FW_NORMAL);
    }
}

TEST_F(Win32ShellTest, ABoxTheTableLacksThrows) {
    EXPECT_THROW(shell.Box({WindowId::Main, "nothing"}), std::logic_error);
    // The name exists, but in another window's table: a box is found by window and name together.
    EXPECT_THROW(shell.Box({WindowId::Main, kKeyNamesBox.name}), std::logic_error) << "the reference's, not main's";
}

TEST_F(Win32ShellTest, NameBoxIsOneLineAndTheReferenceAnEditableTextWithAScrollBar) {
    EXPECT_EQ(WindowText(nameBox()), L"Text1");
    EXPECT_FALSE(GetWindowLongPtrW(nameBox(), GWL_STYLE) & ES_MULTILINE);
    HWND reference = shell.Box(kKeyNamesBox);
    EXPECT_EQ(WindowText(reference), AnsiToWide(KeyNameReference()));
    EXPECT_EQ(WindowText(reference).size(), 352u);
    const LONG_PTR style = GetWindowLongPtrW(reference, GWL_STYLE);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_FALSE(style & ES_READONLY) << "an ordinary editable text box";
}

TEST_F(Win32ShellTest, TypingGoesOnInTheNameBoxWhenMainComesBack) {
    shell.program().ShowMain();
    SetForegroundWindow(handle(WindowId::Main));
    SetFocus(nameBox());
    ASSERT_EQ(GetFocus(), nameBox());
    SetActiveWindow(handle(WindowId::BindValues));
    // Shows that the focus really left; otherwise the last check would pass with nothing restored.
    EXPECT_NE(GetFocus(), nameBox());
    SetActiveWindow(handle(WindowId::Main));
    EXPECT_EQ(GetFocus(), nameBox());
}

// The tips of main, which the system shows over the palettes: each names
// its swatch or symbol and its code, "^&" with its ampersand.
TEST_F(Win32ShellTest, PalettesNameTheirEntriesInTooltips) {
    // The callback cannot capture, so what to look for and what was found travel together through
    // its one LPARAM.
    struct Found {
        HWND owner;
        HWND tips = nullptr;
    } found{handle(WindowId::Main)};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM search) {
            auto* f = reinterpret_cast<Found*>(search);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            // The owner is compared as well as the class, so a tooltip window belonging to another
            // of the thread's windows is passed over.
            if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(window, GW_OWNER) == f->owner) f->tips = window;
            return f->tips ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    ASSERT_TRUE(found.tips);
    // Without this style the control takes "&" for a shortcut mark and strips it, and "^&" would
    // lose its ampersand.
    EXPECT_TRUE(GetWindowLongPtrW(found.tips, GWL_STYLE) & TTS_NOPREFIX);
    std::vector<std::wstring> tips;
    const auto count = SendMessageW(found.tips, TTM_GETTOOLCOUNT, 0, 0);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
        // The control copies each tip's text into this buffer. The message carries the tool's
        // index and no length, so the buffer must have room for the longest tip.
        wchar_t text[80] = {};
        TTTOOLINFOW tip{};
        // The size tells the control which version of the structure it is given. The V2 size
        // leaves out the last field, which older common controls do not know and would refuse.
        tip.cbSize = TTTOOLINFOW_V2_SIZE;
        tip.lpszText = text;
        SendMessageW(found.tips, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tip));
        tips.push_back(text);
    }
    EXPECT_EQ(tips.size(), ColourPalette().size() + SymbolPalette().size());
    for (const wchar_t* expected : {L"^1: the game draws it red", L"^&: the game draws it magenta",
                                    L"^@: the game draws it black", L"digit 1 in a ring, code 28"})
        EXPECT_NE(std::ranges::find(tips, expected), tips.end()) << WideToUtf8(expected);
}

// The contract closes through the system menu (Alt+F4); a WM_CLOSE alone,
// as other programs send it, does the same.
TEST_F(Win32ShellTest, AClosingMessageDoesWhatTheWindowsOwnCloseDoes) {
    shell.program().ShowMain();
    // Sent, so the close has been handled in full when the next line looks at the window.
    SendMessageW(handle(WindowId::BindValues), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(handle(WindowId::BindValues)));
    EXPECT_TRUE(IsWindowVisible(handle(WindowId::Main)));
    EXPECT_EQ(shell.log, std::vector<std::string>{"hide bindvalues"});
    SendMessageW(handle(WindowId::Main), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(handle(WindowId::Main)));
    // The log keeps growing, so its first entry is from the close above. Closing main hides the
    // preview before main itself, and the program's end comes last, once.
    EXPECT_EQ(shell.log, (std::vector<std::string>{"hide bindvalues", "hide preview", "hide main", "end"}));
}

TEST_F(Win32ShellTest, ADpiChangeScalesTheWindowItsBoxesAndFont) {
    // A RECT holds right and bottom edges, not a size: 608 by 440 is twice main's 304 by 220,
    // added to the corner.
    const RECT suggested{100, 80, 100 + 608, 80 + 440};
    // The system sends the new DPI in both halves of wParam and a suggested window area in lParam;
    // sending the same by hand needs no second monitor.
    SendMessageW(handle(WindowId::Main), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(AreaOf(handle(WindowId::Main)), (PixelRect{100, 80, 608, 440}));
    // Each number is twice the one at 96 DPI: 98, 35, 193 and 19 become 196, 70, 386 and 38. The
    // place is relative to main, so main's move to 100, 80 does not show in it.
    EXPECT_EQ(AreaOf(nameBox()), (PixelRect{196, 70, 386, 38}));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(nameBox(), WM_GETFONT, 0, 0)), sizeof font, &font);
    // 9 * 192 / 96 = 18, negative as before.
    EXPECT_EQ(font.lfHeight, -18);
    // Presses land on the same controls at twice the pixels.
    SetWindowTextW(nameBox(), L"");
    Click(window(WindowId::Main), "Label14");  // "^1"
    EXPECT_EQ(WindowText(nameBox()), L"^1");
}

}  // namespace
}  // namespace sof2
