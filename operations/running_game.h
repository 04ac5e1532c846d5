// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

#include "operations/dialogs.h"

namespace sof2 {

inline constexpr std::string_view kGameProgram = "SoF2MP.exe";  // the multiplayer program

// Whether the game runs now. The shells pass GameIsRunning; tests pass their own.
using GameRunningCheck = std::function<bool()>;

// A process of the game's multiplayer program is running.
bool GameIsRunning();

// The game writes its whole config when a setting changes and when it quits,
// so an edit made meanwhile may be lost. With the game running, asks whether
// to write anyway; true to go on.
bool WriteDespiteRunningGame(const GameRunningCheck& gameRunning, Dialogs& dialogs);

}  // namespace sof2
