// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "operations/dialogs.h"
#include "platform/registry.h"
#include "startup/startup_view.h"
#include "store/line_buffer.h"

namespace sof2 {

// Timer1's interval. Set to 1 ms, a timer of the game's era fired at the
// system timer's rate, 64 times a second; a game installed while the splash
// waits is still found within a blink, at a fraction of the processor.
inline constexpr std::chrono::milliseconds kStartupTick{16};

// Where Windows path text lies on this system; none when it does not map.
using NativePathMapper = std::function<std::optional<std::filesystem::path>(const std::string&)>;

// Finds the game, makes the first-run backup and hands over to main. Runs on
// every tick of the splash's timer until the hand-over.
class StartupRoutine {
public:
    StartupRoutine(Registry& registry, Dialogs& dialogs, StartupView& view, NativePathMapper toNative);
    StartupRoutine(Registry& registry, Dialogs& dialogs, StartupView& view);

    // Timer1_Timer. A tick that comes during a run's pauses, or after the
    // hand-over, does nothing.
    void Tick();

private:
    void Run();
    void MakeBackup(const std::string& configDir);

    Registry& registry_;
    Dialogs& dialogs_;
    StartupView& view_;
    NativePathMapper toNative_;
    LineBuffer lines_;  // the splash's List1: the backup and the name scan read through it
    bool running_ = false;
    bool handedOver_ = false;
};

}  // namespace sof2
