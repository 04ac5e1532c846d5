// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "operations/dialogs.h"
#include "operations/waiting_store.h"

namespace sof2 {

inline constexpr std::string_view kGameProgram = "SoF2MP.exe";  // the multiplayer program

// Whether the game runs now. The shells pass GameIsRunning; tests pass their own.
using GameRunningCheck = std::function<bool()>;

// A process of the game's multiplayer program is running.
bool GameIsRunning();

// Where a change goes that is to be written once the game has quit: kept
// on disk until then, shown as waiting, and written then.
class LaterWrites {
public:
    virtual ~LaterWrites() = default;
    // Why it could not be kept, where it could not.
    virtual std::optional<std::string> Add(WaitingChange change) = 0;
};

// The game writes its whole config when a setting changes and when it quits,
// so an edit made meanwhile may be lost. Runs write at once without the
// game; with it running, as the user answers: now, once it has quit (later
// keeps the change, as waiting describes it, and writes it then), or not at
// all. Without later, the question is a Yes or No to writing anyway.
void WriteBesideTheGame(const GameRunningCheck& gameRunning, Dialogs& dialogs, LaterWrites* later,
                        const WaitingChange& waiting, const std::function<void()>& write);

}  // namespace sof2
