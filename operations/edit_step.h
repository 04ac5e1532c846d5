// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "operations/change_history.h"
#include "operations/dialogs.h"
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
    Failed,    // the user has been told why; the file is whole
    NotKept,   // the history could not keep the file as it was, and the change was not made
};

// What an edit does where the history cannot keep the file as it was, so
// that the change could not be undone.
enum class WithoutHistory {
    Ask,     // the player says whether to change it all the same
    Refuse,  // nothing is written: a script asked for no such change
    GoOn,    // the change is made: the caller was told there may be no way back
};

struct EditOptions {
    // A file named on purpose (the command line's --config) that is not
    // there is a mistyped name, not a file to make.
    bool fileMustExist = false;
    // Runs while the lock is still held, once the change is in the file, with
    // the lines it replaced: the first-run backup keeps them.
    std::function<void(const LineBuffer& before)> written;
    // Keeps the file as it was before the write, and lists the change.
    ChangeHistory* history = nullptr;
    WithoutHistory withoutHistory = WithoutHistory::Ask;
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
// it again and pass again. Every failure is told through dialogs, and so is
// a history that cannot keep the file (as options say) or list the change.
EditStatus EditFile(const std::filesystem::path& file, const EditPass& pass, Dialogs& dialogs, const FileAccess& access,
                    const EditOptions& options = {});

// What is said of a file named on purpose that is not there.
std::string NoSuchFile(const std::filesystem::path& file);

// Reads the file's lines under its edit lock, so that no save of ours is
// seen half-done, and hands them to use while the lock is held. A missing
// file gives no lines. False when they could not be read (the user has been
// told why).
bool ReadLocked(const std::filesystem::path& file, Dialogs& dialogs, FileSystem& files,
                const std::function<void(const LineBuffer& lines)>& use);

}  // namespace sof2
