// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/layout.h"
#include "forms/shell.h"
#include "operations/dialogs.h"

namespace sof2 {

// The order in which the exit sequence slides the windows out: bindvalues
// and viewbinds where shown, then main.
std::vector<WindowId> ExitOrder(bool bindValuesShown, bool viewBindsShown);

// The program's four windows without a toolkit: their tables, the labels'
// texts as they change, and what each control's action does. A shell draws
// the tables, hosts the boxes and passes the presses on.
class Program {
public:
    Program(Shell& shell, Dialogs& dialogs);

    const FormLayout& layout(WindowId window) const { return layouts_[Index(window)]; }

    // Runs the control's action; the control is one of the window's rows.
    void Run(WindowId window, const Control& control);

    // Shows main, and the first time also bindvalues just before it.
    void ShowMain();
    // Slides the window out to the left, step by step, then hides it.
    void SlideOut(WindowId window);

    std::string Caption(WindowId window, std::string_view label) const;
    void SetCaption(WindowId window, std::string_view label, const std::string& text);

    // ConfigDir, held from start-up on (sli): Windows path text, ANSI bytes.
    std::string configDir;
    // Set once the game was not found: a press on the splash then ends the
    // program instead of moving the splash.
    bool notFound = false;

private:
    static std::size_t Index(WindowId window) { return static_cast<std::size_t>(window); }

    void Exit();
    void ViewBinds();
    std::optional<std::filesystem::path> ConfigFile();

    Shell& shell_;
    Dialogs& dialogs_;
    std::array<FormLayout, kWindowIds.size()> layouts_;
    bool mainLoaded_ = false;
};

}  // namespace sof2
