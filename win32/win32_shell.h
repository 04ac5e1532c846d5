// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>

#include "forms/shell.h"
#include "forms/window_controller.h"
#include "win32/form_window.h"
#include "win32/win32_timer.h"

namespace sof2 {

// The program's windows on Win32: each a FormWindow drawn from its table,
// the controls' actions passed to the program.
class Win32Shell : public Shell {
public:
    // The windows are made in one pass and given their owner in a second, since main's handle must
    // exist before another window can be owned by it.
    explicit Win32Shell(Dialogs& dialogs);

    WindowController& program() { return program_; }
    FormWindow& window(WindowId id) { return *windows_[static_cast<std::size_t>(id)]; }
    HWND Box(const BoxPlace& place) const;

    // Ends the program; tests replace it.
    std::function<void()> endProgram;

    void Show(WindowId window) override;
    void Hide(WindowId window) override;
    void Minimise(WindowId window) override;
    bool IsShown(WindowId window) const override;
    void Drag(WindowId window) override;
    void Dock(WindowId window, WindowId under) override;
    // Scaled from device pixels to the base dpi: on a window at one and a half times that dpi, an
    // edge at pixel 300 reads as 200. Area and MoveTo work in unscaled pixels.
    int Left(WindowId window) const override;
    void MoveLeftEdge(WindowId window, int left) override;
    void RepaintNow(WindowId window) override;
    void Invalidate(WindowId window) override;
    void EndProgram() override;
    std::string NameBoxText() const override;
    std::size_t NameBoxCaret() const override;
    void SetNameBoxText(const std::string& text) override;
    // Replaces all rows and selects the first; with no rows nothing is selected, and
    // SelectedChoice gives null.
    void SetChoices(const std::vector<std::string>& rows) override;
    std::optional<std::size_t> SelectedChoice() const override;
    void ClearMessages(MessageList list) override;
    void AddMessage(MessageList list, const std::string& item) override;
    std::optional<std::size_t> PickedMessage(MessageList list) const override;
    void PickMessage(MessageList list, std::optional<std::size_t> row) override;
    std::size_t MessageCount(MessageList list) const override;
    void Focus(WindowId window, const Control& control) override;
    // Blocks until the menu closes. Item ids start at 1 because 0 means nothing was picked, so the
    // third item comes back as 3 and is returned as 2.
    std::optional<std::size_t> ChooseFromMenu(WindowId window, const std::vector<std::string>& items,
                                              std::optional<PixelRect> under) override;
    PixelRect Area(WindowId window) const override;
    void MoveTo(WindowId window, ScreenPoint place) override;
    // Work areas, the primary screen's put in front: screens found as A, B, C with B primary give
    // B, A, C.
    std::vector<PixelRect> Screens() const override;
    Timer& GameWatchTimer() override { return *gameWatch_; }

private:
    FormWindow::Events EventsOf(WindowId id);
    // Typed or pasted as its character, a symbol is shown as its picture.
    void NameBoxEdited();
    const FormWindow& window(WindowId id) const { return *windows_[static_cast<std::size_t>(id)]; }
    HWND handle(WindowId id) const { return window(id).handle(); }

    // Declared before the windows, which are built from its layouts and whose events call it, so
    // it is also destroyed after them.
    WindowController program_;
    std::array<std::unique_ptr<FormWindow>, kWindowCount> windows_;
    std::unique_ptr<Win32Timer> gameWatch_;  // on main, which lives as long as the program
};

}  // namespace sof2
