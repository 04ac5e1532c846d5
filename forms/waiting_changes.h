// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/timer.h"
#include "operations/game_quit.h"
#include "operations/waiting_store.h"

namespace sof2 {

// Changes the player chose to write once the game has quit, kept on disk
// (the store) so that they outlive the program, in the order made. A timer
// looks at the game; once it has quit and its own last write of the file is
// done, they are written in turn, on the file as the game left it. Nothing
// is written while the windows are busy with an edit of their own or a
// question: the next look writes it.
class WaitingChanges : public LaterWrites {
public:
    struct Hooks {
        std::function<Timer&()> timer;  // asked for when a change first waits
        GameRunningCheck running;
        GameQuitWatch::StampCheck stamp;
        std::function<bool()> busy;
        // Writes every change that waits; how many wait on.
        std::function<std::size_t()> writeAll;
        // Hears how many changes wait, each time that changes.
        std::function<void(std::size_t waiting)> shown;
        std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
    };

    WaitingChanges(WaitingStore store, Hooks hooks);

    std::optional<std::string> Add(WaitingChange change) override;
    std::vector<WaitingChange> List() { return store_.List(); }
    std::size_t size() { return List().size(); }
    // Looks for changes kept by an earlier run, or another of our programs,
    // and waits for the game to write them.
    void Resume();
    // The player gave them up: all, or one.
    void Drop();
    void Drop(std::uint64_t number);

    WaitingStore& store() { return store_; }

private:
    // The watch stops once nothing waits; the count is shown.
    void Settle();
    void Watch();
    void Look();

    WaitingStore store_;
    Hooks hooks_;
    std::optional<GameQuitWatch> watch_;
};

// How often the game is looked at while a change waits.
inline constexpr std::chrono::milliseconds kGameLook{500};

}  // namespace sof2
