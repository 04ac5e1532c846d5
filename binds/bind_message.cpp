#include "binds/bind_message.h"

#include "binds/ansi_lower.h"
#include "config/code_page.h"
#include "config/line_store.h"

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

// Places the new line and tells the user, as every bind placed is confirmed.
void PlaceBind(LineBuffer& out, const BindRequest& request, Dialogs& dialogs) {
    const ChatForm form = ChatFormFor(request.teamAnswer);
    out.push_back("bind " + request.key + " \"" + form.prefix + request.message + '"');
    dialogs.Message(AnsiToUtf8(form.label + request.message + "' was bound to " + request.key));
}

void Aborted(Dialogs& dialogs) { dialogs.Message("aborted bind"); }

}  // namespace

std::optional<LineBuffer> BindPass(const LineBuffer& lines, const BindRequest& request, Dialogs& dialogs) {
    const std::string pattern = "bind " + LowerAnsi(request.key);
    LineBuffer out;
    out.reserve(lines.size() + 1);
    bool replaced = false;
    for (const auto& line : lines) {
        if (LowerAnsi(line).find(pattern) == std::string::npos) {
            out.push_back(line);
            continue;
        }
        if (!dialogs.AskYesNo("This key is already bound to another function, unbind and continue?")) {
            Aborted(dialogs);
            return std::nullopt;
        }
        PlaceBind(out, request, dialogs);
        replaced = true;
    }
    if (!replaced) PlaceBind(out, request, dialogs);
    return out;
}

void BindMessage(const std::filesystem::path& configFile, const std::string& message, Dialogs& dialogs) {
    const std::string key = dialogs.Prompt("bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key", "KP_*");
    if (key.empty()) return Aborted(dialogs);
    const std::string teamAnswer = dialogs.Prompt("Team only? (y/n)", "n");
    if (teamAnswer.empty()) return Aborted(dialogs);

    LineBuffer lines;
    if (!LoadLines(lines, configFile, dialogs)) return;
    const auto out = BindPass(lines, {Utf8ToAnsi(key), Utf8ToAnsi(teamAnswer), message}, dialogs);
    if (out) SaveLines(*out, configFile, dialogs);
}

}  // namespace sof2
