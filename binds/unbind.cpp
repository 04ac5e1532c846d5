// SPDX-License-Identifier: MIT
#include "binds/unbind.h"

#include <string>
#include <utility>

#include "binds/bind_line.h"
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

void RemoveBoundMessage(const std::filesystem::path& configFile, const std::string& key, const std::string& message,
                        Dialogs& dialogs, const GameRunningCheck& gameRunning, const FileAccess& access,
                        ChangeHistory* history, LaterWrites* later, const std::function<void()>& removed) {
    const std::string shownKey = AnsiToUtf8(key);
    if (!dialogs.AskYesNo("Remove the message '" + AnsiToUtf8(message) + "' bound to " + shownKey + "?\r\n\r\n" +
                          "Every line of sof2mp.cfg that binds " + shownKey + " goes."))
        return;
    WriteBesideTheGame(gameRunning, dialogs, later, [configFile, key, shownKey, &dialogs, access, history, removed] {
        bool boundNowhere = false;
        const auto status = EditFile(
            configFile,
            [&](LineBuffer lines) {
                auto change = UnbindPass(std::move(lines), key);
                boundNowhere = !change;
                return change;
            },
            dialogs, access, WithHistory(history));
        if (boundNowhere)
            dialogs.Message("No line of sof2mp.cfg binds " + shownKey +
                            ": the message was listed from a line that binds no key, or the file has changed since. "
                            "Nothing was written.");
        if (status == EditStatus::Written && removed) removed();
    });
}

}  // namespace sof2
