// SPDX-License-Identifier: MIT
#include "binds/bind_message.h"

#include <string_view>
#include <utility>

#include "operations/file_reports.h"
#include "text/ansi_lower.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

struct ChatForm {
    const char* prefix;
    const char* label;
};

ChatForm ChatFormFor(const std::string& teamAnswer) {
    if (teamAnswer == "y") return {"say_team ", "team message: '"};
    if (teamAnswer == "n") return {"say ", "global message: '"};
    return {"", ""};
}

std::string BindLine(const BindRequest& request) {
    return "bind " + request.key + " \"" + ChatFormFor(request.teamAnswer).prefix + request.message + '"';
}

// Every bind placed is confirmed.
void Confirm(const BindRequest& request, Dialogs& dialogs) {
    dialogs.Message(
        AnsiToUtf8(ChatFormFor(request.teamAnswer).label + request.message + "' was bound to " + request.key));
}

void Aborted(Dialogs& dialogs) { dialogs.Message("aborted bind"); }

}  // namespace

std::optional<LineBuffer> BindPass(LineBuffer lines, const BindRequest& request, Dialogs& dialogs) {
    const std::string bindLine = BindLine(request);
    // "bind " and the key with letter case ignored; lowering keeps every byte
    // one byte, so a line that holds it lowered holds it as it is.
    const PatternSearch search("bind " + LowerAnsi(request.key), AnsiLowerTable());
    bool replaced = false;
    bool aborted = false;
    lines.ReplaceLinesHolding(search, [&](std::string_view) -> std::optional<std::string_view> {
        if (aborted) return std::nullopt;
        if (!dialogs.AskYesNo("This key is already bound to another function, unbind and continue?")) {
            aborted = true;
            return std::nullopt;
        }
        Confirm(request, dialogs);
        replaced = true;
        return bindLine;
    });
    if (aborted) {
        Aborted(dialogs);
        return std::nullopt;
    }
    if (!replaced) {
        lines.push_back(bindLine);
        Confirm(request, dialogs);
    }
    return lines;
}

void BindMessage(const std::filesystem::path& configFile, const std::string& message, Dialogs& dialogs,
                 const GameRunningCheck& gameRunning, const FileAccess& access) {
    const std::string key = dialogs.Prompt("bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key", "KP_*");
    if (key.empty()) return Aborted(dialogs);
    const std::string teamAnswer = dialogs.Prompt("Team only? (y/n)", "n");
    if (teamAnswer.empty()) return Aborted(dialogs);
    // Looked for once the prompts are answered, so that a game started
    // meanwhile counts; before the pass, whose confirmation a No would belie.
    if (!WriteDespiteRunningGame(gameRunning, dialogs)) return;

    LineBuffer lines;
    if (!LoadAndReport(lines, configFile, dialogs, access.files)) return;
    const auto out = BindPass(std::move(lines), {Utf8ToAnsi(key), Utf8ToAnsi(teamAnswer), message}, dialogs);
    if (out) SaveAndReport(*out, configFile, dialogs, access);
}

}  // namespace sof2
