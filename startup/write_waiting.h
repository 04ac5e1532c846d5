// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>

#include "names/favourite_names.h"
#include "operations/answers.h"
#include "operations/outcome.h"
#include "operations/running_game.h"
#include "operations/verb.h"
#include "operations/waiting_store.h"

namespace sof2 {

// Writes a change that waited for the game by its own verb, as the flow that
// kept it: the game's question answered (it has quit), and the history's and
// a bind's as they were when it was kept; answers gives the rest. One of a
// kind this program does not know, or whose words do not read back as they
// were kept (the list is a file on disk), fails and is written not. The
// file is the change's own, whatever context names; a favourite's key
// takes the favourite names as they are then.
Outcome WriteWaiting(const WaitingChange& change, Answers answers, VerbContext context, FavouriteNames& favourites);

// Every change that waits, oldest first, while the game does not run, each
// taken from the store as write runs on it, so that one program writes it;
// write says whether it is done with it. How many still wait.
std::size_t WriteAllWaiting(WaitingStore& store, const GameRunningCheck& gameRunning,
                            const std::function<bool(const WaitingChange&)>& write);

}  // namespace sof2
