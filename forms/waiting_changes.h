// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "forms/timer.h"
#include "operations/game_quit.h"

namespace sof2 {

// Changes the player chose to write once the game has quit, in the order
// made. A timer looks at the game; once it has quit and its own last write
// of the file is done, each change is written in turn, on the file as the
// game left it.
class WaitingChanges : public LaterWrites {
public:
    // shown hears how many changes wait, each time that changes; timer is
    // asked for when the first change waits.
    WaitingChanges(std::function<Timer&()> timer, GameRunningCheck running, GameQuitWatch::StampCheck stamp,
                   std::function<void(std::size_t waiting)> shown);

    void Add(std::function<void()> write) override;
    std::size_t size() const { return writes_.size(); }
    // The player gave them up.
    void Drop();

private:
    void Look();

    std::function<Timer&()> timer_;
    GameRunningCheck running_;
    GameQuitWatch::StampCheck stamp_;
    std::function<void(std::size_t)> shown_;
    std::vector<std::function<void()>> writes_;
    std::optional<GameQuitWatch> watch_;
};

// How often the game is looked at while a change waits.
inline constexpr std::chrono::milliseconds kGameLook{500};

}  // namespace sof2
