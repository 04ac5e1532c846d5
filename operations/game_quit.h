// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "operations/running_game.h"
#include "platform/file_stamp.h"

namespace sof2 {

// How long the file must keep its stamp once the game is gone: the game
// writes its whole config as it quits.
inline constexpr std::chrono::milliseconds kQuitWriteSettles{2000};

// Follows a running game to its end and the file to its last write: a change
// that waits for the game to quit is written only then, on the file as the
// game left it. Looked at now and then: on a tick of the windows' timer, in a
// loop of the command line.
class GameQuitWatch {
public:
    using StampCheck = std::function<std::optional<FileStamp>()>;

    GameQuitWatch(GameRunningCheck running, StampCheck stamp);

    // True once no process of the game runs and the file has kept its stamp
    // for kQuitWriteSettles.
    bool Quit(std::chrono::steady_clock::time_point now);

private:
    GameRunningCheck running_;
    StampCheck stamp_;
    std::optional<std::chrono::steady_clock::time_point> stillSince_;
    std::optional<FileStamp> seen_;
};

}  // namespace sof2
