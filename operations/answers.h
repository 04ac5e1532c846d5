// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sof2 {

// When to write a change while the game runs.
enum class BesideTheGame {
    Now,          // all the same, though the game may write over it
    WhenItQuits,  // kept until the game has quit and written its own settings
    Not,          // nothing is written
};

// Whether a bind replaces the lines that bind its key already.
struct ReplaceAnswer {
    bool replace = false;
    // The lines the player was asked about: where the file binds the key
    // otherwise now, the player is asked again. None where the answer holds
    // whatever binds it (a script's option, a change kept to wait).
    std::optional<std::vector<std::string>> about{};
};

// The player's standing answers to the questions a verb may ask; none
// where it is still to be asked. The command line gives them all from its
// options; the windows ask as a verb needs them, and run it again.
struct Answers {
    std::optional<BesideTheGame> besideTheGame{};
    std::optional<ReplaceAnswer> replaceBound{};
    // Written though the history cannot keep the file as it was.
    std::optional<bool> withoutHistory{};
    // The viewer's remove of a message, agreed to.
    std::optional<bool> removal{};
    // A bind's key and team answer as typed at its prompts; empty where
    // the player cancelled.
    std::optional<std::string> key{};
    std::optional<std::string> team{};
};

}  // namespace sof2
