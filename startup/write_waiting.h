// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>

#include "operations/change_history.h"
#include "operations/dialogs.h"
#include "operations/edit_step.h"
#include "operations/running_game.h"
#include "operations/waiting_store.h"
#include "platform/file_system.h"

namespace sof2 {

// Writes a change that waited for the game as the flow that kept it would
// have written it then: the name, the bind, the unbind or remove, the
// restore, through the edit step. What it says goes through dialogs. One of
// a kind this program does not know, or whose words the file cannot hold
// (the list is a file on disk), is said and written not.
EditStatus WriteWaiting(const WaitingChange& change, Dialogs& dialogs, const FileAccess& access, ChangeHistory* history,
                        WithoutHistory without, const std::function<void()>& listAgain);

// Every change that waits, oldest first, while the game does not run, each
// taken from the store as it is written so that one program writes it.
// How many still wait.
std::size_t WriteAllWaiting(WaitingStore& store, const GameRunningCheck& gameRunning, Dialogs& dialogs,
                            const FileAccess& access, ChangeHistory* history, WithoutHistory without,
                            const std::function<void()>& listAgain);

}  // namespace sof2
