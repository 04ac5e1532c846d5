// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "operations/answers.h"
#include "operations/outcome.h"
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
// so an edit made meanwhile may be lost. None where the change is to be
// written now: the game does not run, or the answer is to write all the same.
// Otherwise what became of it, as answered: the question (once it has quit
// too, where later can keep it), a refusal, or the change kept in later, as
// waiting describes it, to be written then.
std::optional<Outcome> WhenTheGameRuns(const GameRunningCheck& gameRunning, LaterWrites* later, const Answers& answers,
                                       WaitingChange waiting);

// What a command that waits for the game itself says as it starts to wait.
std::string WaitingForTheGame();

}  // namespace sof2
