// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "operations/change_history.h"
#include "operations/dialogs.h"
#include "operations/edit_step.h"
#include "operations/running_game.h"
#include "platform/file_system.h"

namespace sof2 {

// The change that puts back the file's bytes as they were before change
// number: a change of its own, which the history keeps and can undo.
Change RestoreChange(std::string version, std::uint64_t number);

// What the windows say once the file is back as it was.
std::string RestoredMessage(std::uint64_t number);

// The restore as a change that waits for the game to quit.
inline constexpr char kRestoreVerb[] = "restore";
WaitingChange RestoreWaiting(const std::filesystem::path& configFile, std::uint64_t number);

// Puts back the version kept before change number, read as it is written,
// and says so; restored runs once it is there.
EditStatus WriteRestore(const std::filesystem::path& configFile, std::uint64_t number, Dialogs& dialogs,
                        const FileAccess& access, ChangeHistory& history, const EditOptions& options,
                        const std::function<void()>& restored);

// The windows' restore: the version kept before change number goes back into
// the file, now or once the game has quit; restored runs once it is there.
void RestoreVersion(const std::filesystem::path& configFile, std::uint64_t number, Dialogs& dialogs,
                    const GameRunningCheck& gameRunning, const FileAccess& access, ChangeHistory& history,
                    LaterWrites* later, const std::function<void()>& restored);

}  // namespace sof2
