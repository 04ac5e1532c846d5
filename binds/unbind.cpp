// SPDX-License-Identifier: MIT
#include "binds/unbind.h"

#include <string>
#include <utility>

#include "binds/bind_line.h"
#include "binds/key_binding.h"
#include "binds/viewer_scan.h"
#include "operations/edit_step.h"
#include "text/ansi_lower.h"
#include "text/code_page.h"

namespace sof2 {

namespace {

// The lines that bind key, letter case ignored.
LineBuffer LinesBinding(const LineBuffer& lines, std::string_view key) {
    // Lowered once for both steps: the search picks out lines that hold the key's bytes anywhere,
    // and BindsKey then decides whether such a line binds it.
    const std::string lower = LowerAnsi(std::string(key));
    LineBuffer binding;
    lines.ForEachLineHolding(PatternSearch(lower, AnsiLowerTable()), [&](std::string_view line) {
        if (BindsKey(line, lower)) binding.push_back(line);
    });
    return binding;
}

}  // namespace

std::optional<Change> UnbindPass(LineBuffer lines, std::string_view key) {
    const std::string lower = LowerAnsi(std::string(key));
    bool removed = false;
    lines.RemoveLinesHolding(PatternSearch(lower, AnsiLowerTable()), [&](std::string_view line) {
        const bool binds = BindsKey(line, lower);
        // Remembers over all lines whether one was taken out. Without it a file that never bound
        // the key would yield a change that changes nothing.
        removed = removed || binds;
        return binds;
    });
    if (!removed) return std::nullopt;
    return Change{std::move(lines), AnsiToUtf8(std::string(key)) + " unbound", std::nullopt};
}

bool BindsMessage(const LineBuffer& lines, std::string_view key, std::string_view message) {
    // Only lines that bind the key are scanned, so the items' messages can be compared without
    // looking at the key each item names. The items are views into this local buffer, which has to
    // outlive both loops.
    const BoundMessages items = ScanBoundMessages(LinesBinding(lines, key));
    for (const LineBuffer* list : {&items.global, &items.team})
        for (const auto item : *list)
            if (BindOfItem(item).message == message) return true;
    return false;
}

bool BindsCommand(const LineBuffer& lines, std::string_view key, std::string_view command) {
    for (const auto line : LinesBinding(lines, key))
        if (const auto bind = BindOf(line); bind && bind->command == command) return true;
    return false;
}

WaitingChange UnbindChange(const std::filesystem::path& configFile, const std::string& key) {
    return {.configFile = configFile, .verb = kUnbindVerb, .words = {key}, .shown = "unbind " + AnsiToUtf8(key)};
}

WaitingChange RemovalChange(const std::filesystem::path& configFile, const std::string& key,
                            const std::string& message) {
    // The words keep the game's bytes in a fixed order, key before message, while the text to show
    // is converted to UTF-8.
    return {.configFile = configFile,
            .verb = kRemoveVerb,
            .words = {key, message},
            .shown = "remove '" + AnsiToUtf8(message) + "' bound to " + AnsiToUtf8(key)};
}

std::optional<Outcome> RequestRefusal(const UnbindRequest& request) {
    // Asked with WhyNotAKeyWord in place of the default check, so that names a file may bind can
    // be unbound too.
    auto key = KeyForTheFile(request.key, WhyNotAKeyWord);
    if (key.index() == 0) return std::nullopt;
    return Refusal(Outcome::Reason::Unwritable, std::get<1>(std::move(key)), "error: nothing was unbound");
}

Outcome Unbind(const UnbindRequest& request, const Answers& answers, const VerbContext& context) {
    if (auto refused = RequestRefusal(request)) return std::move(*refused);
    const std::string key = Utf8ToAnsiExact(request.key).bytes;
    const auto& message = request.message;
    const auto& command = request.command;
    // Only a remove from the list needs the player's consent; a plain unbind goes straight on.
    // Where both message and command are set, message wins here and in each choice below.
    if (message || command) {
        const std::string what =
            message ? "the message '" + AnsiToUtf8(*message) + "' bound to " + request.key : request.listed;
        if (!answers.removal)
            return Asking(
                {.about = Question::About::Removal,
                 .text = "Remove " + what + "?\r\n\r\nEvery line of sof2mp.cfg that binds " + request.key + " goes."});
        if (!*answers.removal) return Refusal(Outcome::Reason::Cancelled, {});
    }
    WaitingChange waiting =
        message   ? RemovalChange(context.configFile, key, *message)
        : command ? WaitingChange{.configFile = context.configFile,
                                  .verb = kRemoveKeyVerb,
                                  .words = {key, *command},
                                  .shown = "remove " + request.key + ", which runs " + AnsiToUtf8(*command)}
                  : UnbindChange(context.configFile, key);
    if (auto beside = WhenTheGameRuns(context.gameRunning, context.later, answers, std::move(waiting)))
        return std::move(*beside);
    // Set inside the callback and read after EditFile, as a declined edit does not itself say
    // which of the two reasons applied.
    enum class Found { It, NoBind, OtherMessage } found = Found::It;
    auto edit = EditFile(
        context.configFile,
        [&](LineBuffer lines) -> std::optional<Change> {
            // What the player saw, or nothing: the file as it is now is listed again.
            const bool shown = message   ? BindsMessage(lines, key, *message)
                               : command ? BindsCommand(lines, key, *command)
                                         : true;
            // This comes after the check for shown because it moves lines away. A key rebound to
            // another message still yields a change, but shown is false, so found becomes
            // OtherMessage and the change is dropped. A key that no line binds gives NoBind, even
            // though shown is false for a remove then as well.
            auto change = UnbindPass(std::move(lines), key);
            found = !change ? Found::NoBind : shown ? Found::It : Found::OtherMessage;
            if (found != Found::It) return std::nullopt;
            return change;
        },
        context.access, EditOptionsFor(context, answers));
    if (edit.status == EditStatus::Declined) {
        const std::string was = message ? "the message '" + AnsiToUtf8(*message) + "'" : "what the list showed";
        Outcome declined =
            found == Found::OtherMessage
                ? Refusal(Outcome::Reason::OtherMessage,
                          request.key + " no longer binds " + was +
                              ": sof2mp.cfg has changed since the list was shown (the game rewrites it when a "
                              "setting changes and as it quits). Nothing was removed; the list shows the file as it "
                              "is now.")
            : (message || command)
                ? Refusal(Outcome::Reason::BoundNowhere,
                          "No line of sof2mp.cfg binds " + request.key +
                              ": the message was listed from a line that binds no key, or the file has changed "
                              "since")
                : Refusal(Outcome::Reason::BoundNowhere, request.key + " is bound by no line of the file");
        // The refusals above are built afresh, so what EditFile noted has to be carried over by
        // hand.
        declined.notes = std::move(edit.notes);
        return declined;
    }
    auto outcome = OutcomeOf(std::move(edit));
    // An edit that did not end as Done gets no confirmation, since its lines may still be in the
    // file.
    if (outcome.status == Outcome::Status::Done && !message && !command)
        outcome.confirmations.push_back(request.key + " was unbound");
    return outcome;
}

}  // namespace sof2
