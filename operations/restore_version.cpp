// SPDX-License-Identifier: MIT
#include "operations/restore_version.h"

#include <utility>

namespace sof2 {

// The lines stay empty because the version goes in bytes, which are written as they are: line ends
// and odd bytes come back exactly as the history kept them.
Change RestoreChange(std::string version, std::uint64_t number) {
    return Change{{}, "restored as before change " + std::to_string(number), std::move(version)};
}

std::string RestoredMessage(std::uint64_t number) {
    return "sof2mp.cfg is as it was before change " + std::to_string(number) +
           ". The restore is in the history too, and can be undone the same way.";
}

WaitingChange RestoreWaiting(const std::filesystem::path& configFile, std::uint64_t number) {
    // The number is the only word kept. The version's content is not stored with the waiting
    // change.
    return {.configFile = configFile,
            .verb = kRestoreVerb,
            .words = {std::to_string(number)},
            .shown = "restore as before change " + std::to_string(number)};
}

// The version is read when the write is due, so that a change that waited
// for the game puts back what the history holds then.
EditStatus WriteRestore(const std::filesystem::path& configFile, std::uint64_t number, Dialogs& dialogs,
                        const FileAccess& access, ChangeHistory& history, const EditOptions& options,
                        const std::function<void()>& restored) {
    auto version = history.VersionBefore(configFile, number);
    if (!version) {
        dialogs.Message("The history no longer holds sof2mp.cfg as it was before change " + std::to_string(number) +
                        ". Nothing was written.");
        // Failed and not Declined, because the user has just been told why.
        return EditStatus::Failed;
    }
    // The pass ignores the lines read, since the whole file is replaced. It copies the version
    // instead of moving it out: EditFile may run the pass again, and a second run would otherwise
    // write an emptied string.
    const auto status = EditFile(
        configFile, [&](LineBuffer) { return std::optional(RestoreChange(*version, number)); }, dialogs, access,
        options);
    // EditFile has already told of any failure, so nothing is added here, and restored does not
    // run.
    if (status != EditStatus::Written) return status;
    dialogs.Message(RestoredMessage(number));
    if (restored) restored();
    return status;
}

void RestoreVersion(const std::filesystem::path& configFile, std::uint64_t number, Dialogs& dialogs,
                    const GameRunningCheck& gameRunning, const FileAccess& access, ChangeHistory& history,
                    LaterWrites* later, const std::function<void()>& restored) {
    WriteBesideTheGame(gameRunning, dialogs, later, RestoreWaiting(configFile, number),
                       [configFile, number, &dialogs, access, &history, restored] {
                           // Runs only where the write is to happen now. A restore that waits is
                           // handed on as the RestoreWaiting record, not as this function.
                           // WithHistory makes the history keep the file as it is before the
                           // restore, which is what lets the restore be undone.
                           WriteRestore(configFile, number, dialogs, access, history, WithHistory(&history), restored);
                       });
}

}  // namespace sof2
