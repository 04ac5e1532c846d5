// SPDX-License-Identifier: MIT
#include "binds/bind_message.h"

#include <array>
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

using LowerTable = std::array<char, 256>;

bool EqualsLowered(std::string_view text, std::string_view lowered, const LowerTable& lower) {
    if (text.size() != lowered.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (lower[static_cast<unsigned char>(text[i])] != lowered[i]) return false;
    return true;
}

// Whether "bind " and the key stand in line, letter case ignored. Lowering
// changes letters only, so every match has a plain space after "bind": only
// the few spaces of a line need a closer look, and no line is copied.
bool HoldsBindOf(std::string_view line, std::string_view loweredKey, const LowerTable& lower) {
    constexpr std::string_view kBind = "bind";
    for (std::size_t space = kBind.size(); space < line.size(); ++space) {
        if (line[space] != ' ') continue;
        if (EqualsLowered(line.substr(space - kBind.size(), kBind.size()), kBind, lower) &&
            EqualsLowered(line.substr(space + 1, loweredKey.size()), loweredKey, lower))
            return true;
    }
    return false;
}

}  // namespace

std::optional<LineBuffer> BindPass(LineBuffer lines, const BindRequest& request, Dialogs& dialogs) {
    const LowerTable& lower = AnsiLowerTable();
    const std::string loweredKey = LowerAnsi(request.key);
    const std::string bindLine = BindLine(request);
    bool replaced = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!HoldsBindOf(lines[i], loweredKey, lower)) continue;
        if (!dialogs.AskYesNo("This key is already bound to another function, unbind and continue?")) {
            Aborted(dialogs);
            return std::nullopt;
        }
        lines.Replace(i, bindLine);
        Confirm(request, dialogs);
        replaced = true;
    }
    if (!replaced) {
        lines.push_back(bindLine);
        Confirm(request, dialogs);
    }
    return lines;
}

void BindMessage(const std::filesystem::path& configFile, const std::string& message, Dialogs& dialogs,
                 const GameRunningCheck& gameRunning) {
    // Asked first: later, a bind would already be confirmed when a No keeps it unwritten.
    if (!WriteDespiteRunningGame(gameRunning, dialogs)) return;
    const std::string key = dialogs.Prompt("bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key", "KP_*");
    if (key.empty()) return Aborted(dialogs);
    const std::string teamAnswer = dialogs.Prompt("Team only? (y/n)", "n");
    if (teamAnswer.empty()) return Aborted(dialogs);

    LineBuffer lines;
    if (!LoadAndReport(lines, configFile, dialogs)) return;
    const auto out = BindPass(std::move(lines), {Utf8ToAnsi(key), Utf8ToAnsi(teamAnswer), message}, dialogs);
    if (out) SaveAndReport(*out, configFile, dialogs);
}

}  // namespace sof2
