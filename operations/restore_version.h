// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "operations/answers.h"
#include "operations/edit_step.h"
#include "operations/outcome.h"
#include "operations/verb.h"
#include "operations/waiting_store.h"

namespace sof2 {

// The change that puts back the file's bytes as they were before change
// number: a change of its own, which the history keeps and can undo.
Change RestoreChange(std::string version, std::uint64_t number);

// The restore as a change that waits for the game to quit.
inline constexpr char kRestoreVerb[] = "restore";
WaitingChange RestoreWaiting(const std::filesystem::path& configFile, std::uint64_t number);

// Why there is no history to restore from, or to list: none where there is.
std::optional<std::string> NoHistoryFolder(const ChangeHistory* history);

// F8's restore and restore N: the version kept before change number goes
// back into the file, with the game running as answered (WhenTheGameRuns).
// The version is read when the write is due, so that a change that waited
// for the game puts back what the history holds then.
struct RestoreRequest {
    std::uint64_t number = 0;
};
Outcome RestoreVersion(const RestoreRequest& request, const Answers& answers, const VerbContext& context);

}  // namespace sof2
