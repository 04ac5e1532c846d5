// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "binds/key_names.h"
#include "support/scripted_dialogs.h"
#include "support/win32_input.h"
#include "text/code_page.h"
#include "text/wide_text.h"
#include "win32/win32_shell.h"

namespace sof2 {
namespace {

using test::AreaOf;
using test::Click;

// Points of the frame controls, in twips.
constexpr POINT kMainStrip{1500, 100}, kMainMinimise{4150, 100}, kMainX{4300, 100}, kClear{2400, 1000};
// At 96 DPI a pixel is 15 twips, so kViewerClose lies at about 367, 180, near the lower right
// corner of the viewer's 433 by 196 pixels.
constexpr POINT kViewerBand{100, 100}, kViewerClose{5500, 2700};
constexpr POINT kReferenceStrip{1000, 150}, kReferenceMinimise{3150, 100}, kReferenceX{3300, 100};

// Logs the windows the program hides, drags and its end, in order.
class LoggingShell : public Win32Shell {
public:
    // Logging takes the place of ending, so a test can go on to look at the windows after an exit.
    // The function keeps this pointer, so a LoggingShell must stay where it was built.
    explicit LoggingShell(Dialogs& dialogs) : Win32Shell(dialogs) {
        endProgram = [this] { log.push_back("end"); };
    }

    std::vector<std::string> log;

    // Logs first and then really hides, so that the visibility checks still hold. Hides that a
    // test causes while preparing are logged too and may have to be cleared.
    void Hide(WindowId id) override {
        log.push_back("hide " + program().layout(id).name);
        Win32Shell::Hide(id);
    }
    // The system's move would wait for a button that no one lets go.
    void Drag(WindowId id) override { log.push_back("drag " + program().layout(id).name); }
};

class Win32ShellTest : public ::testing::Test {
protected:
    test::ScriptedDialogs dialogs;
    // Refers to dialogs, which must therefore be declared before it.
    LoggingShell shell{dialogs};

    // A fatal failure in SetUp keeps the test's body from running, so a machine with another
    // scaling reports this one cause and not a row of wrong sizes.
    void SetUp() override { ASSERT_EQ(WindowDpi(handle(WindowId::Main)), 96) << "the sizes below are those at 96 DPI"; }

    FormWindow& window(WindowId id) { return shell.window(id); }
    HWND handle(WindowId id) { return shell.window(id).handle(); }
    HWND nameBox() { return shell.Box(kNameBox); }
    LONG_PTR ExtendedStyle(WindowId id) { return GetWindowLongPtrW(handle(id), GWL_EXSTYLE); }
};

TEST_F(Win32ShellTest, WindowsAreCaptionlessToolWindowsOfTheirSize) {
    const struct {
        WindowId window;
        int width, height;
    } cases[] = {{WindowId::LoadUp, 163, 108},
                 {WindowId::Main, 304, 220},
                 {WindowId::ViewBinds, 433, 196},
                 {WindowId::BindValues, 232, 151}};
    for (const auto& c : cases) {
        SCOPED_TRACE(shell.program().layout(c.window).name);
        const PixelRect area = AreaOf(handle(c.window));
        EXPECT_EQ(area.width, c.width);
        EXPECT_EQ(area.height, c.height);
        const LONG_PTR style = GetWindowLongPtrW(handle(c.window), GWL_STYLE);
        EXPECT_TRUE(style & WS_POPUP);
        // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. The test passes only if both
        // are clear, so the window has no system border either.
        EXPECT_FALSE(style & WS_CAPTION);
        EXPECT_TRUE(ExtendedStyle(c.window) & WS_EX_TOOLWINDOW) << "kept off the task bar";
        // Building the shell creates the windows but must show none of them.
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
        // A box's area is relative to the window it sits in, not to the screen, so the window's
        // position does not matter here.
        EXPECT_EQ(AreaOf(box), c.area);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)), sizeof font, &font);
        EXPECT_STREQ(font.lfFaceName, L"Tahoma");
        // A negative height asks for the size of the characters without the internal leading: 6.75
        // points * 96 / 72 = 9 pixels.
        EXPECT_EQ(font.lfHeight, -9) << "6.75 points at 96 DPI";
        EXPECT_EQ(font.lfWeight, FW_NORMAL);
    }
}

TEST_F(Win32ShellTest, NameBoxIsOneLineAndTheReferenceAnEditableTextWithAScrollBar) {
    EXPECT_EQ(WindowText(nameBox()), L"Text1");
    // A multiline box would accept line breaks, and a name has to stay on one line.
    EXPECT_FALSE(GetWindowLongPtrW(nameBox(), GWL_STYLE) & ES_MULTILINE);
    HWND reference = shell.Box(kKeyNamesBox);
    EXPECT_EQ(WindowText(reference), AnsiToWide(KeyNameReference()));
    EXPECT_EQ(WindowText(reference).size(), 352u);
    const LONG_PTR style = GetWindowLongPtrW(reference, GWL_STYLE);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_FALSE(style & ES_READONLY) << "an ordinary editable text box";
}

TEST_F(Win32ShellTest, ExitSlidesTheShownWindowsInOrderThenEnds) {
    using Log = std::vector<std::string>;
    // On exit the windows go in the fixed order reference, viewer, preview, main. One that is not
    // shown is passed over and leaves no entry. ShowMain brings up the reference and the preview
    // along with main, so the first case has nothing to prepare.
    const struct {
        const char* what;
        std::function<void(LoggingShell&)> setUp;
        Log log;
    } cases[] = {
        {"reference shown, viewer never opened",
         [](LoggingShell&) {},
         {"hide bindvalues", "hide preview", "hide main", "end"}},
        {"reference and viewer closed by their buttons",
         [](LoggingShell& s) {
             s.Show(WindowId::ViewBinds);
             Click(s.window(WindowId::BindValues), kReferenceX);
             Click(s.window(WindowId::ViewBinds), kViewerClose);
             // The two closes have logged hides of their own. Without this they would stand before
             // those of the exit.
             s.log.clear();
         },
         {"hide preview", "hide main", "end"}},
        {"reference and viewer shown",
         [](LoggingShell& s) { s.Show(WindowId::ViewBinds); },
         {"hide bindvalues", "hide viewbinds", "hide preview", "hide main", "end"}},
        {"minimised reference counts as shown",
         [](LoggingShell& s) { Click(s.window(WindowId::BindValues), kReferenceMinimise); },
         {"hide bindvalues", "hide preview", "hide main", "end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedDialogs script;
        // An exit leaves its windows hidden, so each case gets a new shell and does not use the
        // fixture's.
        LoggingShell windows(script);
        windows.program().ShowMain();
        c.setUp(windows);
        Click(windows.window(WindowId::Main), kMainX);
        EXPECT_EQ(windows.log, c.log);
        // Asks the system rather than the log, and for each window in kWindows, so one that was
        // never opened is covered too.
        for (const WindowId id : kWindows) EXPECT_FALSE(IsWindowVisible(windows.window(id).handle()));
    }
}

TEST_F(Win32ShellTest, SlideOutStepsLeftWithoutHandlingMessagesThenHides) {
    // SWP_NOSIZE makes the two zeros for width and height count for nothing. Only the position
    // changes, to a known start for the slide.
    SetWindowPos(handle(WindowId::ViewBinds), nullptr, 500, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    shell.Show(WindowId::ViewBinds);
    // Static so that the callback can reach it without a capture: only a lambda without captures
    // converts to the function pointer SetTimer takes.
    static int ticks = 0;
    // A timer without a window calls back only when its message is dispatched. The slide lasts far
    // longer than the timer's interval, so a single round of message handling within it would be
    // seen as a tick.
    const UINT_PTR timer = SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT_PTR, DWORD) { ++ticks; });
    const auto start = std::chrono::steady_clock::now();
    shell.program().SlideOut(WindowId::ViewBinds);
    const auto took = std::chrono::steady_clock::now() - start;
    KillTimer(nullptr, timer);
    const PixelRect area = AreaOf(handle(WindowId::ViewBinds));
    // 100 * 200 = 20000 twips, at 15 to the pixel 1333 whole pixels, so the window ends at -833.
    // It is hidden where the slide left it and not put back.
    EXPECT_EQ(area.left, 500 - 1333) << "100 steps of 200 twips";
    EXPECT_EQ(area.top, 40);
    EXPECT_FALSE(shell.IsShown(WindowId::ViewBinds));
    EXPECT_EQ(ticks, 0) << "no message is handled during a slide";
    // At least 3 milliseconds for each of the 100 steps, so the slide stays visible as a movement.
    EXPECT_GE(took, std::chrono::milliseconds(300));
}

TEST_F(Win32ShellTest, MinimisedWindowsHaveATaskBarButtonUntilRestored) {
    shell.program().ShowMain();
    shell.Show(WindowId::ViewBinds);
    // Gives the reference a known place, so that the checks below can tell whether minimising main
    // moved it.
    SetWindowPos(handle(WindowId::BindValues), nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Click(window(WindowId::Main), kMainMinimise);
    EXPECT_TRUE(IsIconic(handle(WindowId::Main)));
    EXPECT_TRUE(shell.IsShown(WindowId::Main)) << "a minimised window counts as shown";
    // A tool window has no task bar button, so a minimised one could not be brought back from
    // there. The two styles are therefore swapped while it is minimised.
    EXPECT_TRUE(ExtendedStyle(WindowId::Main) & WS_EX_APPWINDOW) << "a way back";
    EXPECT_FALSE(ExtendedStyle(WindowId::Main) & WS_EX_TOOLWINDOW);
    for (const WindowId other : {WindowId::BindValues, WindowId::ViewBinds}) {
        EXPECT_FALSE(IsIconic(handle(other)));
        EXPECT_TRUE(IsWindowVisible(handle(other)));
    }
    EXPECT_EQ(AreaOf(handle(WindowId::BindValues)).left, 300);
    EXPECT_EQ(AreaOf(handle(WindowId::BindValues)).top, 200);

    // Restores from outside the program's own controls, as the task bar does. The test then
    // handles messages until the tool window style is back, as the swap need not be done when the
    // call returns.
    ShowWindow(handle(WindowId::Main), SW_RESTORE);
    EXPECT_TRUE(test::PumpUntil([&] { return ExtendedStyle(WindowId::Main) & WS_EX_TOOLWINDOW; }));
    EXPECT_FALSE(ExtendedStyle(WindowId::Main) & WS_EX_APPWINDOW);
    EXPECT_TRUE(IsWindowVisible(handle(WindowId::Main)));
    // The other direction: minimising the reference must not take main along.
    Click(window(WindowId::BindValues), kReferenceMinimise);
    EXPECT_TRUE(IsIconic(handle(WindowId::BindValues)));
    EXPECT_FALSE(IsIconic(handle(WindowId::Main)));
}

TEST_F(Win32ShellTest, StripsDragTheirWindowOnAPressOfAnyButton) {
    const struct {
        WindowId window;
        POINT strip;
        UINT down, up;
        const char* log;
    } cases[] = {
        {WindowId::Main, kMainStrip, WM_LBUTTONDOWN, WM_LBUTTONUP, "drag main"},
        {WindowId::Main, kMainStrip, WM_RBUTTONDOWN, WM_RBUTTONUP, "drag main"},
        {WindowId::ViewBinds, kViewerBand, WM_MBUTTONDOWN, WM_MBUTTONUP, "drag viewbinds"},
        {WindowId::BindValues, kReferenceStrip, WM_LBUTTONDOWN, WM_LBUTTONUP, "drag bindvalues"},
        {WindowId::LoadUp, {1000, 300}, WM_LBUTTONDOWN, WM_LBUTTONUP, "drag LoadUp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        // The shell is shared by all cases, and the check below expects exactly one entry.
        shell.log.clear();
        // Sends the press and the release of the given button. The single entry shows that the
        // drag starts once for the pair.
        Click(window(c.window), c.strip, c.down, c.up);
        EXPECT_EQ(shell.log, std::vector<std::string>{c.log});
    }
}

TEST_F(Win32ShellTest, ViewerCloseHidesButKeepsItsItems) {
    shell.Show(WindowId::ViewBinds);
    shell.AddMessage(MessageList::Global, "global: hi bind: F5");
    shell.program().SetCaption(kGlobalCountCaption[0], "global message: 1");
    Click(window(WindowId::ViewBinds), kViewerClose);
    EXPECT_FALSE(shell.IsShown(WindowId::ViewBinds));
    // Showing the window again must neither refill nor empty it. The items and the caption set
    // above have to come through a hide and a show unchanged.
    shell.Show(WindowId::ViewBinds);
    EXPECT_EQ(shell.MessageCount(MessageList::Global), 1u);
    EXPECT_EQ(shell.MessageCount(MessageList::Team), 0u);
    EXPECT_EQ(shell.program().Caption(kGlobalCountCaption[0]), "global message: 1");
}

TEST_F(Win32ShellTest, PaletteClicksInsertAtTheCaretOrBeforeTheSelection) {
    SetWindowTextW(nameBox(), L"abcd");
    // Selects "bc". The insertion goes in at 1, before the selection, and the selected text stays,
    // which gives "a^1bcd" and not "a^1d".
    SendMessageW(nameBox(), EM_SETSEL, 1, 3);
    Click(window(WindowId::Main), {200, 1300});  // "^1"
    EXPECT_EQ(WindowText(nameBox()), L"a^1bcd");
    Click(window(WindowId::Main), {1642, 1792});  // code 28, behind the text the last click left
    EXPECT_EQ(WindowText(nameBox()), L"a^1bcd\x1c");
    Click(window(WindowId::Main), kClear);
    EXPECT_EQ(WindowText(nameBox()), L"");
}

TEST_F(Win32ShellTest, NameBoxKeepsControlCharactersAndCountsCharacters) {
    std::wstring all;
    // Starts at 1 because a zero would end the text passed to SetWindowTextW. Tab, line feed and
    // carriage return are among the codes and must survive in the one-line box as well.
    for (wchar_t code = 1; code <= 31; ++code) all += code;
    SetWindowTextW(nameBox(), (L"^1" + all + L"x").c_str());
    EXPECT_EQ(WindowText(nameBox()), L"^1" + all + L"x");
    // Puts the caret right behind "^1", so the inserted code 9 stands before the whole run of
    // control characters.
    SendMessageW(nameBox(), EM_SETSEL, 2, 2);
    Click(window(WindowId::Main), {3500, 2000});  // code 9
    EXPECT_EQ(WindowText(nameBox()), L"^1\x09" + all + L"x");
    // The name box's text goes to the operations as the file's bytes.
    shell.SetNameBoxText(AnsiToUtf8("^1\x01\x1C\x1F\x80\xE9\x9D"));
    // Goes to UTF-8 and back through the box. Bytes from 0x80 up must return as they were, not
    // only the control characters.
    EXPECT_EQ(Utf8ToAnsi(shell.NameBoxText()), "^1\x01\x1C\x1F\x80\xE9\x9D");
    // A character outside the Basic Multilingual Plane is one character.
    SetWindowTextW(nameBox(), L"\U0001F600ab");
    // Edit controls count UTF-16 units, and the first character takes two of them. Position 3 is
    // therefore behind the "a", which is 2 in whole characters, and the insertion must land there
    // without splitting the pair.
    SendMessageW(nameBox(), EM_SETSEL, 3, 3);
    EXPECT_EQ(shell.NameBoxCaret(), 2u);
    Click(window(WindowId::Main), {200, 1300});
    EXPECT_EQ(WindowText(nameBox()), L"\U0001F600a^1b");
}

TEST_F(Win32ShellTest, TypingGoesOnInTheNameBoxWhenMainComesBack) {
    shell.program().ShowMain();
    // Main has to be active before the focus is set. The assertion below makes sure that the box
    // really has it, otherwise the rest would prove nothing.
    SetForegroundWindow(handle(WindowId::Main));
    SetFocus(nameBox());
    ASSERT_EQ(GetFocus(), nameBox());
    SetActiveWindow(handle(WindowId::BindValues));
    EXPECT_NE(GetFocus(), nameBox());
    // By default Windows gives the focus to the activated window itself, and typing would then
    // miss the box. Main has to pass it on to the box that had it before.
    SetActiveWindow(handle(WindowId::Main));
    EXPECT_EQ(GetFocus(), nameBox());
}

// Alt+F4 and a taskbar's Close do what the window's own close does: the
// reference hides, main ends the program.
TEST_F(Win32ShellTest, TheSystemsCloseDoesWhatTheWindowsOwnCloseDoes) {
    shell.program().ShowMain();
    SendMessageW(handle(WindowId::BindValues), WM_SYSCOMMAND, SC_CLOSE, 0);  // Alt+F4
    EXPECT_FALSE(IsWindowVisible(handle(WindowId::BindValues)));
    EXPECT_TRUE(IsWindowVisible(handle(WindowId::Main)));
    EXPECT_EQ(shell.log, std::vector<std::string>{"hide bindvalues"});
    // The system menu's SC_CLOSE ends up as WM_CLOSE by default. The first close takes the longer
    // way and this one sends the message directly.
    SendMessageW(handle(WindowId::Main), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(handle(WindowId::Main)));
    // The reference appears once only: it was already hidden when main closed, so the exit passes
    // it over.
    EXPECT_EQ(shell.log, (std::vector<std::string>{"hide bindvalues", "hide preview", "hide main", "end"}));
}

TEST_F(Win32ShellTest, ADpiChangeScalesTheWindowItsBoxesAndFont) {
    // The size is twice main's 304 by 220, to go with the step from 96 to 192 DPI.
    const RECT suggested{100, 80, 100 + 608, 80 + 440};
    // Sent by hand, so no second monitor is needed. The new DPI goes in both halves of wParam, the
    // suggested window rectangle in lParam.
    SendMessageW(handle(WindowId::Main), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(AreaOf(handle(WindowId::Main)), (PixelRect{100, 80, 608, 440}));
    // Each number is twice the one at 96 DPI: 98, 35, 193 and 19 become 196, 70, 386 and 38.
    EXPECT_EQ(AreaOf(nameBox()), (PixelRect{196, 70, 386, 38}));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(nameBox(), WM_GETFONT, 0, 0)), sizeof font, &font);
    // 6.75 points * 192 / 72 = 18, so the box must have been given a new font and not only a new
    // size.
    EXPECT_EQ(font.lfHeight, -18);
    // Presses land on the same controls at twice the pixels.
    SetWindowTextW(nameBox(), L"");
    // The same twips as in the palette test: 1300 of them are about 87 pixels at 96 DPI and 173 at
    // 192.
    Click(window(WindowId::Main), {200, 1300});
    EXPECT_EQ(WindowText(nameBox()), L"^1");
}

}  // namespace
}  // namespace sof2
