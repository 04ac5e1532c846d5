// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "forms/hit_test.h"
#include "forms/layout.h"
#include "win32/dpi.h"
#include "win32/window_font.h"

namespace sof2 {

// A popup window without a caption, drawn from its layout table at its
// monitor's DPI and kept off the task bar. Labels and pictures take presses
// by stack order and report the control whose action is due; text and list
// boxes are the system's EDIT and LISTBOX controls in front.
class FormWindow {
public:
    // What the window reports: a control whose action is due, its own move,
    // a change of its text box's text, and the system's close (Alt+F4, a
    // taskbar's Close), which the window leaves to the program.
    struct Events {
        std::function<void(const Control&)> activated;
        std::function<void()> moved = [] {};
        std::function<void()> textChanged = [] {};
        std::function<void()> closeRequested = [] {};
    };

    // The layout lives elsewhere and outlives the window; its texts may change.
    FormWindow(const FormLayout& layout, Events events);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND handle() const { return window_; }
    Scale scale() const { return scale_; }
    // The box of that name in the table; null when there is none.
    HWND Child(std::string_view name) const;
    // Paints the table, boxes left out, at the window's scale.
    void Draw(HDC dc) const;
    // Minimised, the window has a task-bar button to come back by, which it
    // loses again once restored.
    void Minimise();

private:
    struct Box {
        const Control* control;
        HWND window;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static const wchar_t* ClassName();
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateBoxes();
    void FitToDpi(int dpi);
    void Paint();
    void Press(LPARAM at);
    void Release(LPARAM at, bool leftButton);
    bool KeepFocus(WPARAM activation);
    void LeaveTaskBar();

    const FormLayout& layout_;
    Events events_;
    HWND window_ = nullptr;
    Scale scale_{kBaseDpi};
    std::unique_ptr<WindowFont> font_;
    std::unique_ptr<WindowFont> gameFont_;
    std::vector<Box> boxes_;
    FormMouse mouse_;
    HWND focus_ = nullptr;
};

}  // namespace sof2
