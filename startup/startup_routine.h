// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "launchers/game_places.h"
#include "operations/dialogs.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "startup/installations.h"
#include "startup/startup_view.h"

namespace sof2 {

// The interval of the splash's timer. Set to 1 ms, a timer of the game's era
// fired at the system timer's rate, 64 times a second; a game installed while
// the splash waits is still found within a blink, at a fraction of the
// processor.
inline constexpr std::chrono::milliseconds kStartupTick{16};

// Finds the game, makes the first-run backup and hands over to main. Runs on
// every tick of the splash's timer until the hand-over.
class StartupRoutine {
public:
    // user keeps the player's choice among several installations, and the
    // game's folder the player points at when none is found.
    // The config file and its backup are read and written through access.
    StartupRoutine(GamePlaces& places, Registry& user, Dialogs& dialogs, StartupView& view,
                   FileAccess access = SystemFileAccess());

    // One tick of the splash's timer. A tick that comes during a run's
    // pauses, or after the hand-over, does nothing.
    void Tick();

private:
    void Run();
    void WaitForTheGame(const std::string& status);
    std::optional<std::size_t> Choose(const std::vector<Installation>& found);
    void MakeBackup(Registry& registry, const NativePathMapper& paths, const std::string& configDir);

    GamePlaces& places_;
    Registry& user_;
    Dialogs& dialogs_;
    StartupView& view_;
    FileAccess access_;
    // The installations the player chose none of; not asked again while they stay the same.
    std::vector<std::string> declined_;
    bool running_ = false;
    bool handedOver_ = false;
};

}  // namespace sof2
