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

std::optional<Change> UnbindPass(LineBuffer lines, std::string_view key) {
    const std::string lower = LowerAnsi(std::string(key));
    bool removed = false;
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
    const BoundMessages items = ScanBoundMessages(binding);
    for (const LineBuffer* list : {&items.global, &items.team})
        for (const auto item : *list)
            if (BindOfItem(item).message == message) return true;
    return false;
}

void RemoveBoundMessage(const std::filesystem::path& configFile, const std::string& key, const std::string& message,
                        Dialogs& dialogs, const GameRunningCheck& gameRunning, const FileAccess& access,
                        ChangeHistory* history, LaterWrites* later, const std::function<void()>& listAgain) {
    const std::string shownKey = AnsiToUtf8(key);
    const std::string shownMessage = AnsiToUtf8(message);
    if (!dialogs.AskYesNo("Remove the message '" + shownMessage + "' bound to " + shownKey + "?\r\n\r\n" +
                          "Every line of sof2mp.cfg that binds " + shownKey + " goes."))
        return;
    WriteBesideTheGame(gameRunning, dialogs, later, [=, &dialogs] {
        enum class Found { It, NoBind, OtherMessage } found = Found::It;
        const auto status = EditFile(
            configFile,
            [&](LineBuffer lines) -> std::optional<Change> {
                // What the player saw, or nothing: the file as it is now is listed again.
                const bool shown = BindsMessage(lines, key, message);
                auto change = UnbindPass(std::move(lines), key);
                found = !change ? Found::NoBind : shown ? Found::It : Found::OtherMessage;
                if (found != Found::It) return std::nullopt;
                return change;
            },
            dialogs, access, WithHistory(history));
        if (found == Found::NoBind)
            dialogs.Message("No line of sof2mp.cfg binds " + shownKey +
                            ": the message was listed from a line that binds no key, or the file has changed since. "
                            "Nothing was written.");
        if (found == Found::OtherMessage)
            dialogs.Message(shownKey + " no longer binds the message '" + shownMessage +
                            "': sof2mp.cfg has changed since the list was shown (the game rewrites it when a setting "
                            "changes and as it quits). Nothing was removed; the list shows the file as it is now.");
        if ((status == EditStatus::Written || found != Found::It) && listAgain) listAgain();
    });
}

}  // namespace sof2
