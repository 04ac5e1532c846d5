// SPDX-License-Identifier: MIT
#pragma once

#include "forms/event_waiter.h"
#include "forms/window_controller.h"
#include "startup/startup_view.h"

namespace sof2 {

// What the start-up driver gives the splash: a waiter that keeps the
// windows alive during a pause, and a stop to its timer.
class StartupHost {
public:
    virtual ~StartupHost() = default;
    virtual EventWaiter& Waiter() = 0;
    virtual void StopTimer() = 0;
};

// The start-up routine's view of the splash LoadUp and of main.
class Splash : public StartupView {
public:
    Splash(WindowController& program, Shell& shell, StartupHost& host)
        : program_(program), shell_(shell), host_(host) {}

    void SetStatus(const std::string& text) override;
    void SetNotFound(const std::string& searched) override;
    bool GameFolderAsked() override;
    // Offers the rows in the chooser and waits, keeping the windows alive,
    // until the player picks one or closes it.
    std::optional<std::size_t> ChooseInstallation(const std::vector<std::string>& rows) override;
    void Pause(int seconds) override;
    void SlideOutSplash() override;
    void ShowMain() override;
    void SetConfigDir(const std::string& configDir, NativePathMapper paths) override;
    void SetName(const std::string& name) override;
    void StopTimer() override;

private:
    WindowController& program_;
    Shell& shell_;
    StartupHost& host_;
};

}  // namespace sof2
