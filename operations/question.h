// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sof2 {

// A question a verb needs answered before it can go on, in the words the
// player reads (UTF-8), and the answer it fills.
struct Question {
    enum class About {
        BesideTheGame,   // the game runs: write now, once it has quit, or not
        ReplaceBound,    // the key is bound already: replace those lines?
        WithoutHistory,  // the history cannot keep the file: change it anyway?
        Removal,         // the viewer's remove of a message
        Key,             // a bind's key, typed
        Team,            // a bind's "team only?", typed
    };
    About about = About::BesideTheGame;
    std::string text{};
    // The answers to choose among, Cancel aside; none for a Yes or No, or
    // a prompt.
    std::vector<std::string> choices{};
    std::size_t preferred = 0;
    // A prompt's answer before the player types.
    std::string defaultAnswer{};
    // ReplaceBound: asked once for each line that binds the key, and those
    // lines, as the file holds them now.
    std::size_t times = 1;
    std::vector<std::string> lines{};
};

}  // namespace sof2
