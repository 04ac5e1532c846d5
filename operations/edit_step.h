// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "operations/change_history.h"
#include "operations/notes.h"
#include "operations/outcome.h"
#include "operations/question.h"
#include "platform/file_system.h"
#include "store/line_buffer.h"

namespace sof2 {

// What a pass makes of the lines read: the lines to write, each ended by
// CR LF, or bytes to write as they are (a version put back); and the change
// in words for the history (UTF-8).
struct Change {
    LineBuffer lines;
    std::string words;
    std::optional<std::string> bytes;
};

// The change to write, made from the lines read; none to write nothing, the
// pass having noted or said why. It may run more than once, on the file as
// another program left it, so it changes nothing outside itself but what it
// notes for its caller. A pass that asks the user does so while the lock is
// held: our other programs wait for the answer (for a while).
using EditPass = std::function<std::optional<Change>(LineBuffer read)>;

enum class EditStatus {
    Written,
    Declined,  // the pass gave nothing to write
    Failed,    // the notes say why; the file is whole
    NotKept,   // the history could not keep the file as it was, and the answer was not to write without it
    Asks,      // the history could not keep the file as it was: whether to write all the same is to be asked
};

struct EditOptions {
    // A file named on purpose (the command line's --config) that is not
    // there is a mistyped name, not a file to make.
    bool fileMustExist = false;
    // Runs while the lock is still held, once the change is in the file, with
    // the lines it replaced: the first-run backup keeps them.
    std::function<void(const LineBuffer& before)> written{};
    // Keeps the file as it was before the write, and lists the change.
    ChangeHistory* history = nullptr;
    // Where the history cannot keep the file as it was, so that the change
    // could not be undone: whether to write all the same; none to ask.
    std::optional<bool> withoutHistory{};
};

struct EditResult {
    EditStatus status = EditStatus::Failed;
    // What the edit told along the way, warnings and errors.
    Notes notes{};
    // Asks: the question; NotKept: what is said of the change not made.
    std::optional<Question> question{};
    std::string notKept{};
};

// The options of an edit whose old file the history keeps.
inline EditOptions WithHistory(ChangeHistory* history) {
    EditOptions options;
    options.history = history;
    return options;
}

// The one way any writer changes a config file: take the edit lock, read,
// pass, keep the file as it was in the history, write, but only if the file
// is still as read; where another program (the game) wrote it meanwhile, read
// it again and pass again. Every failure is noted, and so is a history that
// cannot list the change; one that cannot keep the file is asked about, as
// options answer.
EditResult EditFile(const std::filesystem::path& file, const EditPass& pass, const FileAccess& access,
                    const EditOptions& options = {});

// A verb's outcome of an edit that wrote, failed, asks or was not kept: the
// notes go with it. A declined edit is the verb's own to tell.
Outcome OutcomeOf(EditResult edit);

// What is said of a file named on purpose that is not there.
std::string NoSuchFile(const std::filesystem::path& file);

// Reads the file's lines under its edit lock, so that no save of ours is
// seen half-done, and hands them to use while the lock is held. A missing
// file gives no lines. False when they could not be read (the notes say
// why).
bool ReadLocked(const std::filesystem::path& file, Notes& notes, FileSystem& files,
                const std::function<void(const LineBuffer& lines)>& use);

}  // namespace sof2
