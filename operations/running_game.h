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

// Where a change goes that is to be written once the game has quit: the
// windows keep it, show that it waits and write it then.
class LaterWrites {
public:
    virtual ~LaterWrites() = default;
    virtual void Add(std::function<void()> write) = 0;
};

enum class WriteWhen { Now, WhenTheGameQuits, Not };

// When to write: at once without the game; with it running, what the user
// answers: now, once it has quit (where later can keep the change, else a
// Yes or No to writing anyway), or not at all.
WriteWhen WhenToWrite(const GameRunningCheck& gameRunning, Dialogs& dialogs, const LaterWrites* later);

// Runs write now, or hands it to later to run once the game has quit; does
// nothing for Not.
void WriteAt(WriteWhen when, LaterWrites* later, Dialogs& dialogs, const std::function<void()>& write);

}  // namespace sof2
