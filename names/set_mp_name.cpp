// SPDX-License-Identifier: MIT
#include "names/set_mp_name.h"

#include <utility>

#include "name/name_hints.h"
#include "name/set_name.h"
#include "names/take_now.h"
#include "operations/edit_step.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// The keys of the config file that take the name into the running game; what
// the read told where it could not be read.
std::vector<std::string> KeysThatTakeIt(const VerbContext& context, Notes& notes) {
    std::vector<std::string> keys;
    // The result is not looked at: where the read fails, the callback never runs, keys stays
    // empty, and HowToTakeNow then names the console and no key.
    ReadLocked(context.configFile, notes, context.access.files,
               [&](const LineBuffer& lines) { keys = TakeNowKeys(lines); });
    return keys;
}

// A failed write becomes a warning in the outcome's notes and leaves its status as it was, since
// by then the name itself is set or waiting.
void KeepForTheRunningGame(const VerbContext& context, const std::string& name, Outcome& outcome) {
    if (auto notes = WriteTakeNow(context.configFile, name, context.access)) {
        outcome.notes.Say("warning: the name cannot be taken into a running game at once: " +
                          DisplayPath(TakeNowFile(context.configFile)) + " could not be written.");
        outcome.notes.Add(std::move(*notes));
    }
}

}  // namespace

// Only converts the name and touches no file, so it can be asked ahead of SetName, which asks it
// again first.
std::optional<Outcome> RequestRefusal(const SetNameRequest& request) {
    const auto value = NameForTheFile(request.name);
    if (value.ok()) return std::nullopt;
    return Refusal(Outcome::Reason::Unwritable, value.refusal, "error: the name was not set");
}

Outcome SetName(const SetNameRequest& request, const Answers& answers, const VerbContext& context) {
    if (auto refused = RequestRefusal(request)) return std::move(*refused);
    const std::string name = NameForTheFile(request.name).bytes;
    // Asked once, so that the question below and the words at the end rest on the same answer,
    // even if the game starts or quits in between.
    const bool running = context.gameRunning();
    Notes told;
    const std::string how = running ? HowToTakeNow(KeysThatTakeIt(context, told)) : std::string();
    if (auto beside = WhenTheGameRuns([running] { return running; }, context.later, answers,
                                      NameChange(context.configFile, name))) {
        // Any other status, such as a question still to be answered, goes back before sof2name.cfg
        // is written.
        if (beside->status != Outcome::Status::Waits) return std::move(*beside);
        // The game takes the name now, and keeps it as it writes its settings.
        KeepForTheRunningGame(context, name, *beside);
        beside->meanwhile = how;
        return std::move(*beside);
    }
    // Set by the pass. Where EditFile runs the pass again, the last run's place stands, which is
    // the one that was written.
    NameLinePlace place = NameLinePlace::Replaced;
    auto outcome = OutcomeOf(EditFile(
        context.configFile,
        [&](LineBuffer lines) -> std::optional<Change> {
            auto passed = SetNamePass(std::move(lines), name);
            place = passed.place;
            return Change{std::move(passed.lines), passed.Words(name), std::nullopt};
        },
        context.access, EditOptionsFor(context, answers)));
    // A question about the history or a failed write leaves here, so sof2name.cfg gets the name
    // only once the config file holds it.
    if (outcome.status != Outcome::Status::Done) return outcome;
    KeepForTheRunningGame(context, name, outcome);
    outcome.confirmations.push_back(NameSetMessage(name, place) + (running ? "\r\n\r\n" + how : std::string()));
    for (const auto& hint : CheckName(name).hints) outcome.hints.push_back(AnsiToUtf8(hint.text));
    return outcome;
}

}  // namespace sof2
