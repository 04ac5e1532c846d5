// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>
#include <functional>

#include "qt/app_windows.h"
#include "startup/startup_routine.h"
#include "startup/startup_view.h"

namespace sof2 {

// The splash and its timer Timer1, running the start-up routine on every
// tick until the hand-over to main.
class QtStartup : private StartupView {
public:
    // user keeps the player's choice among several installations.
    QtStartup(AppWindows& windows, GamePlaces& places, Registry& user, Dialogs& dialogs);

    // Shows the splash and starts Timer1.
    void Start();

    // A press on the splash once the game was not found ends the program at
    // once; tests replace it.
    std::function<void()> endProgram;

    bool NotFound() const { return notFound_ == QLatin1String("1"); }
    bool TimerRunning() const { return timer_.isActive(); }

private:
    void SetStatus(const std::string& text) override;
    void SetNotFound() override;
    std::optional<std::size_t> ChooseInstallation(const std::vector<std::string>& rows) override;
    void Pause(int seconds) override;
    void SlideOutSplash() override;
    void ShowMain() override;
    void SetConfigDir(const std::string& configDir) override;
    void SetName(const std::string& name) override;
    void StopTimer() override;

    void SplashPressed();

    AppWindows& windows_;
    StartupRoutine routine_;
    QTimer timer_;
    QString notFound_ = QStringLiteral("0");  // the hidden label p
};

}  // namespace sof2
