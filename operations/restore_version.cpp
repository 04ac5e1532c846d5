// SPDX-License-Identifier: MIT
#include "operations/restore_version.h"

#include <utility>

#include "platform/state_folder.h"

namespace sof2 {

Change RestoreChange(std::string version, std::uint64_t number) {
    return Change{{}, "restored as before change " + std::to_string(number), std::move(version)};
}

WaitingChange RestoreWaiting(const std::filesystem::path& configFile, std::uint64_t number) {
    // Only the number is kept, as text, and not the version's bytes. For change 12, words holds
    // "12" and the player sees "restore as before change 12".
    return {.configFile = configFile,
            .verb = kRestoreVerb,
            .words = {std::to_string(number)},
            .shown = "restore as before change " + std::to_string(number)};
}

std::optional<std::string> NoHistoryFolder(const ChangeHistory* history) {
    // Covers both a null history and one that reports itself unavailable. The null case has no
    // reason of its own to give and takes kNoStateFolder.
    if (history && !history->unavailable()) return std::nullopt;
    return "no folder for the history of changes: " + (history ? *history->unavailable() : std::string(kNoStateFolder));
}

Outcome RestoreVersion(const RestoreRequest& request, const Answers& answers, const VerbContext& context) {
    const std::string number = std::to_string(request.number);
    // Has to come before the lookup below, which dereferences context.history.
    if (const auto none = NoHistoryFolder(context.history)) return Failure(*none);
    // Looked up before the game is considered, so an unknown number is refused at once and no
    // question is asked or change kept waiting for it.
    auto version = context.history->VersionBefore(context.configFile, request.number);
    if (!version)
        return Refusal(Outcome::Reason::Unwritable, "the history holds no change " + number + " of this file",
                       "error: the file was not restored");
    // A value here ends the restore for now: a question, a refusal, a change that waits, or a
    // failure to keep it. None means that the file is to be written now.
    if (auto beside = WhenTheGameRuns(context.gameRunning, context.later, answers,
                                      RestoreWaiting(context.configFile, request.number)))
        return std::move(*beside);
    // The lines that EditFile hands over are ignored, because the stored version takes the place
    // of the whole content.
    auto outcome = OutcomeOf(EditFile(
        context.configFile, [&](LineBuffer) { return std::optional(RestoreChange(*version, request.number)); },
        context.access, EditOptionsFor(context, answers)));
    // Any other outcome, such as a question or a failure, is passed on without a confirmation.
    if (outcome.status == Outcome::Status::Done)
        outcome.confirmations.push_back("the file is as it was before change " + number);
    return outcome;
}

}  // namespace sof2
