// SPDX-License-Identifier: MIT
#include "binds/unbind.h"

#include <string>
#include <utility>

#include "binds/bind_line.h"
#include "binds/viewer_scan.h"
#include "operations/edit_step.h"
#include "text/ansi_lower.h"
#include "text/code_page.h"

namespace sof2 {

// Takes the lines that bind a key out of the config file, either outright or only while the key
// still carries a given message. RemoveBoundMessage asks the user, then hands WriteBesideTheGame
// both a description of the change and a function that writes it. That function is WriteRemoval,
// which runs BindsMessage and UnbindPass on the lines EditFile gives it, so the decision rests on
// the file as it is then, not as it was listed. Keys and messages travel as ANSI bytes and become
// UTF-8 only in text to be shown.
std::optional<Change> UnbindPass(LineBuffer lines, std::string_view key) {
    const std::string lower = LowerAnsi(std::string(key));
    bool removed = false;
    // The search only picks candidates, as the key's text may also stand in another key's message;
    // BindsKey decides which of them go.
    lines.RemoveLinesHolding(PatternSearch(lower, AnsiLowerTable()), [&](std::string_view line) {
        const bool binds = BindsKey(line, lower);
        removed = removed || binds;
        return binds;
    });
    if (!removed) return std::nullopt;
    return Change{std::move(lines), AnsiToUtf8(std::string(key)) + " unbound", std::nullopt};
}

bool BindsMessage(const LineBuffer& lines, std::string_view key, std::string_view message) {
    const std::string lower = LowerAnsi(std::string(key));
    LineBuffer binding;
    lines.ForEachLineHolding(PatternSearch(lower, AnsiLowerTable()), [&](std::string_view line) {
        if (BindsKey(line, lower)) binding.push_back(line);
    });
    // Uses the viewer's own scan, so the message is cut just as it was listed: `bind F5 "say gg"`
    // gives the item "global: gg bind: F5", and BindOfItem gives back "gg". The comparison is
    // exact, letter case included. The item's key needs no check, as only lines that bind the key
    // were collected.
    const BoundMessages items = ScanBoundMessages(binding);
    for (const LineBuffer* list : {&items.global, &items.team})
        for (const auto item : *list)
            if (BindOfItem(item).message == message) return true;
    return false;
}

std::string BoundByNoLine(std::string_view key) {
    return AnsiToUtf8(std::string(key)) + " is bound by no line of the file. Nothing was written.";
}

WaitingChange UnbindChange(const std::filesystem::path& configFile, const std::string& key) {
    return {.configFile = configFile, .verb = kUnbindVerb, .words = {key}, .shown = "unbind " + AnsiToUtf8(key)};
}

// The words are key first, then message, in their raw bytes; only shown is converted.
WaitingChange RemovalChange(const std::filesystem::path& configFile, const std::string& key,
                            const std::string& message) {
    return {.configFile = configFile,
            .verb = kRemoveVerb,
            .words = {key, message},
            .shown = "remove '" + AnsiToUtf8(message) + "' bound to " + AnsiToUtf8(key)};
}

EditStatus WriteRemoval(const std::filesystem::path& configFile, const std::string& key,
                        const std::optional<std::string>& message, Dialogs& dialogs, const FileAccess& access,
                        const EditOptions& options, const std::function<void()>& listAgain) {
    const std::string shownKey = AnsiToUtf8(key);
    enum class Found { It, NoBind, OtherMessage } found = Found::It;
    // found keeps its first value, It, when EditFile does not get as far as calling the function,
    // so neither message about a missing bind appears then.
    const auto status = EditFile(
        configFile,
        [&](LineBuffer lines) -> std::optional<Change> {
            // What the player saw, or nothing: the file as it is now is listed again.
            const bool shown = !message || BindsMessage(lines, key, *message);
            // Moves lines away, so BindsMessage has to look at them before this.
            auto change = UnbindPass(std::move(lines), key);
            // A key without any bind counts as NoBind even when a message was given; OtherMessage
            // means that the key is bound, but not to that message. The edited lines are then
            // dropped.
            found = !change ? Found::NoBind : shown ? Found::It : Found::OtherMessage;
            if (found != Found::It) return std::nullopt;
            return change;
        },
        dialogs, access, options);
    if (found == Found::NoBind)
        dialogs.Message(message ? "No line of sof2mp.cfg binds " + shownKey +
                                      ": the message was listed from a line that binds no key, or the file has "
                                      "changed since. Nothing was written."
                                : BoundByNoLine(key));
    // OtherMessage arises only when a message was given, so it can be dereferenced here.
    if (found == Found::OtherMessage)
        dialogs.Message(shownKey + " no longer binds the message '" + AnsiToUtf8(*message) +
                        "': sof2mp.cfg has changed since the list was shown (the game rewrites it when a setting "
                        "changes and as it quits). Nothing was removed; the list shows the file as it is now.");
    if (status == EditStatus::Written && !message) dialogs.Message(shownKey + " was unbound");
    // The list is also refreshed when nothing was written but the file differs from what was
    // shown. An edit that failed with found still at It leaves the list alone, and an empty
    // listAgain is skipped.
    if ((status == EditStatus::Written || found != Found::It) && listAgain) listAgain();
    return status;
}

void RemoveBoundMessage(const std::filesystem::path& configFile, const std::string& key, const std::string& message,
                        Dialogs& dialogs, const GameRunningCheck& gameRunning, const FileAccess& access,
                        ChangeHistory* history, LaterWrites* later, const std::function<void()>& listAgain) {
    if (!dialogs.AskYesNo("Remove the message '" + AnsiToUtf8(message) + "' bound to " + AnsiToUtf8(key) +
                          "?\r\n\r\nEvery line of sof2mp.cfg that binds " + AnsiToUtf8(key) + " goes."))
        return;
    // The function holds copies of the path, key, message, access and listAgain, but dialogs by
    // reference, which must outlive its run.
    WriteBesideTheGame(gameRunning, dialogs, later, RemovalChange(configFile, key, message), [=, &dialogs] {
        WriteRemoval(configFile, key, message, dialogs, access, WithHistory(history), listAgain);
    });
}

}  // namespace sof2
