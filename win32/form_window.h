// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "forms/focus.h"
#include "forms/hit_test.h"
#include "forms/layout.h"
#include "win32/dpi.h"
#include "win32/window_font.h"

namespace sof2 {

class FormAccessible;
class NamedBoxAccessible;

// A popup window without a caption, drawn from its layout table at its
// monitor's DPI and kept off the task bar. Labels and pictures take presses
// by stack order and report the control whose action is due; text and list
// boxes are the system's EDIT and LISTBOX controls in front.
class FormWindow {
public:
    // What the window reports: a control whose action is due, the window's
    // menu asked for, a key that the boxes leave to it (and Tab from them),
    // the focus put in a box, its own move, its coming back from minimised,
    // a change of its text box's text, a row picked in a list, and the
    // system's close (Alt+F4, a
    // taskbar's Close), which the window leaves to the program.
    struct Events {
        std::function<void(const Control&)> activated;
        std::function<void(bool atPointer)> menuRequested = [](bool) {};
        std::function<void(Key)> key = [](Key) {};
        std::function<void(const Control&)> boxFocused = [](const Control&) {};
        std::function<void()> moved = [] {};
        std::function<void()> restored = [] {};
        std::function<void()> textChanged = [] {};
        // The row picked in one of its lists changed, by the player.
        std::function<void(const Control&)> listPicked = [](const Control&) {};
        std::function<void()> closeRequested = [] {};
        std::function<void()> sessionEnds = [] {};
    };

    // The layout lives elsewhere and outlives the window; its texts may change.
    FormWindow(const FormLayout& layout, Events events);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND handle() const { return window_; }
    const FormLayout& layout() const { return layout_; }
    Scale scale() const { return scale_; }
    // The box of that name in the table; null when there is none.
    HWND Child(std::string_view name) const;
    // Paints the table, boxes left out, at the window's scale.
    void Draw(HDC dc) const;
    // Minimised, the window has a task-bar button to come back by, which it
    // loses again once restored.
    void Minimise();

    // The drawn control that has the keyboard focus, which the window marks;
    // null while a box has it.
    const Control* focusedControl() const { return focused_; }
    void MarkFocus(const Control* control);
    // Runs a control's action as a click would, for a screen reader.
    void Activate(const Control& control) { events_.activated(control); }
    // The texts of the table changed: repainted, and read anew by screen readers.
    void TextsChanged();
    // Where a control lies on the screen, in device pixels.
    RECT ScreenArea(const Control& control) const;

private:
    struct Box {
        const Control* control;
        HWND window;
        NamedBoxAccessible* accessible = nullptr;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK BoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR box);
    static const wchar_t* ClassName();
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleBox(Box& box, UINT message, WPARAM wParam, LPARAM lParam);
    void CreateBoxes();
    void CreateTips();
    void FitToDpi(int dpi);
    void Paint();
    void Press(LPARAM at, MouseButton button);
    void Release(LPARAM at, MouseButton button);
    void Report(const MouseDue& due);
    bool PressKey(WPARAM virtualKey);
    LRESULT ObjectForReaders(WPARAM wParam);
    bool KeepFocus(WPARAM activation);
    void LeaveTaskBar();

    const FormLayout& layout_;
    Events events_;
    HWND window_ = nullptr;
    Scale scale_{kBaseDpi};
    std::unique_ptr<WindowFont> font_;
    std::unique_ptr<WindowFont> gameFont_;
    std::vector<Box> boxes_;
    HWND tips_ = nullptr;
    FormMouse mouse_;
    HWND focus_ = nullptr;
    const Control* focused_ = nullptr;
    FormAccessible* accessible_ = nullptr;
    bool minimised_ = false;
    // Where the window was before it was minimised, to come back there.
    POINT place_{};
};

}  // namespace sof2
