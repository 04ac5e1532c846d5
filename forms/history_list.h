// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "forms/shell.h"
#include "forms/waiting_changes.h"
#include "operations/change_history.h"
#include "operations/dialogs.h"

namespace sof2 {

// What the player chose to do with a change picked in main's history list.
struct HistoryPick {
    std::optional<HistoryEntry> restore;  // the change to undo: the file put back as it was before it
    std::optional<std::string> name;      // the game's text of the name it had then, for the name box
};

// Main's history list: each change kept for the config file, with its time
// and words, newest first, after the changes that wait for the game. It
// opens as a menu under an area of main (logical pixels) or at the mouse
// pointer, and asks about the one picked; a waiting change picked may be
// dropped here. Says why where there is nothing to list.
HistoryPick PickFromHistory(Shell& shell, Dialogs& dialogs, const std::filesystem::path& configFile,
                            ChangeHistory* history, WaitingChanges& waiting, std::optional<PixelRect> under);

}  // namespace sof2
