// SPDX-License-Identifier: MIT
#include "operations/game_quit.h"

#include <utility>

namespace sof2 {

GameQuitWatch::GameQuitWatch(GameRunningCheck running, StampCheck stamp)
    : running_(std::move(running)), stamp_(std::move(stamp)) {}

bool GameQuitWatch::Quit(std::chrono::steady_clock::time_point now) {
    if (running_()) {
        // Once the game runs again, earlier quiet time no longer counts.
        stillSince_.reset();
        return false;
    }
    auto stamp = stamp_();
    // The first look only starts the wait. A new stamp at 1500 ms restarts it, so true comes at
    // 3500 ms at the earliest.
    if (!stillSince_ || stamp != seen_) {
        seen_ = std::move(stamp);
        stillSince_ = now;
        return false;
    }
    return now - *stillSince_ >= kQuitWriteSettles;
}

}  // namespace sof2
