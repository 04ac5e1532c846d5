// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>

#include "operations/answers.h"
#include "operations/change_history.h"
#include "operations/edit_step.h"
#include "operations/outcome.h"
#include "operations/running_game.h"
#include "platform/file_system.h"
#include "store/line_buffer.h"

namespace sof2 {

// What every verb reaches, whoever runs it: the config file it changes, the
// files, the history that keeps the file as it was before each write, the
// game, and where a change waits for the game to quit (none where it cannot).
struct VerbContext {
    std::filesystem::path configFile{};
    FileAccess access;
    ChangeHistory* history = nullptr;
    GameRunningCheck gameRunning{};
    LaterWrites* later = nullptr;
    // A file named on purpose (the command line's --config) that is not
    // there is a mistyped name, not a file to make.
    bool fileMustExist = false;
    // Runs once the change is in the file, with the lines it replaced: the
    // command line's first write of an installation keeps them.
    std::function<void(const LineBuffer& before)> written{};
};

// A verb with its request, run with the answers given so far.
using Verb = std::function<Outcome(const Answers& answers)>;

// The edit step's options for a verb's write, with the answer about the history.
inline EditOptions EditOptionsFor(const VerbContext& context, const Answers& answers) {
    return {.fileMustExist = context.fileMustExist,
            .written = context.written,
            .history = context.history,
            .withoutHistory = answers.withoutHistory};
}

}  // namespace sof2
