// SPDX-License-Identifier: MIT
#include "binds/bind_message.h"

#include <array>

#include "binds/bind_line.h"
#include "operations/edit_step.h"
#include "operations/quoted_value.h"
#include "text/ansi_lower.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// The blank at the end parts the command from the message that BindLine puts after it.
const char* ChatPrefix(Chat chat) { return chat == Chat::Team ? "say_team " : "say "; }

// Key F1, the team chat and the message gg give bind F1 "say_team gg". The message goes between
// the quotes as it is, so a double quote in it would end the value early.
std::string BindLine(const BindRequest& request) {
    return "bind " + request.key + " \"" + ChatPrefix(request.chat) + request.message + '"';
}

// For " yes " the first letter is at 1 and the last at 3, so 3 characters are kept. Text of blanks
// alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Only the first argument is lowered; the second must be in lower case already.
bool SameLetters(std::string_view a, std::string_view lower) { return LowerAnsi(std::string(a)) == lower; }

void Aborted(Dialogs& dialogs) { dialogs.Message("aborted bind"); }

void Refused(const std::string& why, Dialogs& dialogs) { ReportRefusal("error: nothing was bound", why, dialogs); }

constexpr char kTeamQuestion[] = "Team only? (y/n)";

// Asked again until it is an answer; none when the player cancels.
std::optional<Chat> AskChat(Dialogs& dialogs) {
    std::string question = kTeamQuestion;
    for (;;) {
        // Only an empty answer counts as cancelling. One of blanks alone is no answer to
        // ChatFromAnswer, and the question comes again.
        const std::string answer = dialogs.Prompt(question, "n");
        if (answer.empty()) return std::nullopt;
        if (const auto chat = ChatFromAnswer(answer)) return chat;
        // Built anew from the plain question, so that the remarks on earlier answers do not pile
        // up.
        question = std::string(kTeamQuestion) + "\r\n\r\n'" + answer +
                   "' is no answer here: type y or yes for your team only, n or no for everybody.";
    }
}

}  // namespace

// Blanks around the answer and its letter case are ignored, so " YES" means the team; other words
// give none, and the caller decides what to do then.
std::optional<Chat> ChatFromAnswer(std::string_view answer) {
    const std::string_view word = Trimmed(answer);
    if (SameLetters(word, "y") || SameLetters(word, "yes")) return Chat::Team;
    if (SameLetters(word, "n") || SameLetters(word, "no")) return Chat::Global;
    return std::nullopt;
}

// Measures the whole line as BindPass would write it: the key and the chat command take up room as
// well as the message.
std::optional<std::string> BindLineTooLong(const BindRequest& request) {
    return LineTooLong(BindLine(request), "message");
}

// Has three results. A key bound nowhere gets a line appended; a bound one, when agreed, has each
// of its lines replaced; when not agreed, out.lines stays empty and only the lines found are
// reported.
BindOutcome BindPass(LineBuffer lines, const BindRequest& request, bool replaceAgreed) {
    // Lowered for the search and for BindsKey, which needs it so; the line written keeps the
    // letter case of the request.
    const std::string key = LowerAnsi(request.key);
    // Kept in a variable for the whole pass, because the callback below hands out views of it.
    const std::string bindLine = BindLine(request);
    BindOutcome out;
    // Every line that binds the key holds it; lowering keeps every byte one
    // byte, so the search finds it in any letter case.
    lines.ReplaceLinesHolding(PatternSearch(key, AnsiLowerTable()),
                              [&](std::string_view line) -> std::optional<std::string_view> {
                                  // The search also meets lines that merely contain the key: for
                                  // f1 it finds a bind of F10 or a message that mentions f1. Those
                                  // are left as they are.
                                  if (!BindsKey(line, key)) return std::nullopt;
                                  ++out.bound;
                                  // Copied, since line is only a view and the text is still needed
                                  // for BoundAlready after the pass.
                                  out.boundLines.emplace_back(line);
                                  return bindLine;
                              });
    // The replacements are already made in this function's own lines; leaving out.lines empty
    // drops them.
    if (out.bound > 0 && !replaceAgreed) return out;
    if (out.bound == 0) lines.push_back(bindLine);
    // Three lines replaced give 3, and the one appended line gives 1. WriteBind shows a
    // confirmation for each.
    out.placed = out.bound > 0 ? out.bound : 1;
    out.lines = std::move(lines);
    return out;
}

std::string BoundConfirmation(const BindRequest& request) {
    // The request holds ANSI bytes, so the finished sentence is converted as a whole; its fixed
    // words are ASCII and come through unchanged.
    return AnsiToUtf8(std::string(request.chat == Chat::Team ? "team message: '" : "global message: '") +
                      request.message + "' was bound to " + request.key);
}

// The count only chooses the wording: 0 gives "bind F1 'gg' (global) added", and 1 or more gives
// "bind F1 'gg' (global), F1 replaced".
std::string BindWords(const BindRequest& request, std::size_t replaced) {
    const std::string bind = "bind " + AnsiToUtf8(request.key) + " '" + AnsiToUtf8(request.message) + "' (" +
                             (request.chat == Chat::Team ? "team" : "global") + ")";
    return replaced == 0 ? bind + " added" : bind + ", " + AnsiToUtf8(request.key) + " replaced";
}

// Two lines read as "F1 is bound already, by 2 lines of the file: " and then both, parted by a
// semicolon. The text ends without a full stop, which WriteBind adds.
std::string BoundAlready(const BindRequest& request, const std::vector<std::string>& lines) {
    std::string said = AnsiToUtf8(request.key) + " is bound already, by " + std::to_string(lines.size()) +
                       (lines.size() == 1 ? " line" : " lines") + " of the file: ";
    for (std::size_t i = 0; i < lines.size(); ++i) said += (i == 0 ? "" : "; ") + AnsiToUtf8(lines[i]);
    return said + ". Nothing was written";
}

namespace {

// Used in both directions, by BindChange to write the word and by BindOfChange to read it. A value
// without an entry would be written as an empty word, which BindOfChange turns down.
constexpr std::array<std::pair<ReplaceBound, std::string_view>, 3> kReplaceWords = {
    {{ReplaceBound::Ask, "ask"}, {ReplaceBound::Yes, "replace"}, {ReplaceBound::No, "keep"}}};

}  // namespace

// The order of the words is a format shared with BindOfChange, which reads them by position, so
// the two must change together. The words keep the request's ANSI bytes, while shown is converted
// to UTF-8.
WaitingChange BindChange(const std::filesystem::path& configFile, const BindRequest& request, ReplaceBound replace) {
    std::string answer;
    for (const auto& [each, word] : kReplaceWords)
        if (each == replace) answer = word;
    return {.configFile = configFile,
            .verb = kBindVerb,
            .words = {request.key, request.chat == Chat::Team ? "team" : "global", request.message, answer},
            .shown = "bind " + AnsiToUtf8(request.key) + " '" + AnsiToUtf8(request.message) + "' (" +
                     (request.chat == Chat::Team ? "team" : "global") + ")"};
}

std::optional<std::pair<BindRequest, ReplaceBound>> BindOfChange(const WaitingChange& change) {
    // The count is checked before any word is read by its index.
    if (change.verb != kBindVerb || change.words.size() != 4) return std::nullopt;
    const auto& words = change.words;
    // Without this test an unknown chat word would pass for global in the choice below.
    if (words[1] != "team" && words[1] != "global") return std::nullopt;
    for (const auto& [replace, word] : kReplaceWords)
        if (word == words[3])
            return std::pair{BindRequest{words[0], words[1] == "team" ? Chat::Team : Chat::Global, words[2]}, replace};
    // Reached when the fourth word is none of those in kReplaceWords.
    return std::nullopt;
}

// The pass runs inside EditFile's callback, which may decline by returning none; the messages to
// the player wait until EditFile has returned its status.
EditStatus WriteBind(const std::filesystem::path& configFile, const BindRequest& request, ReplaceBound replace,
                     Dialogs& dialogs, const FileAccess& access, const EditOptions& options) {
    // Both are set in the callback and read after EditFile. aborted tells a player's no apart from
    // a key that was to be kept, since both decline the edit.
    BindOutcome outcome;
    bool aborted = false;
    const auto status = EditFile(
        configFile,
        [&](LineBuffer lines) -> std::optional<Change> {
            // Ask counts as agreed here, so that the changed lines are ready and the number of
            // questions is known; the answers then decide whether they are used.
            outcome = BindPass(std::move(lines), request, replace != ReplaceBound::No);
            if (!outcome.lines) return std::nullopt;
            // One question for each line that binds the key. The first no gives up the whole
            // change, also for lines already agreed to.
            if (replace == ReplaceBound::Ask)
                for (std::size_t i = 0; i < outcome.bound; ++i)
                    if (!dialogs.AskYesNo("This key is already bound to another function, unbind and continue?")) {
                        aborted = true;
                        return std::nullopt;
                    }
            // Only the lines are moved out; the counts in outcome are still read below.
            return Change{std::move(*outcome.lines), BindWords(request, outcome.bound), std::nullopt};
        },
        dialogs, access, options);
    if (aborted) Aborted(dialogs);
    // Without an abort, the callback declines only when the key is bound and replace is No.
    if (status == EditStatus::Declined && !aborted) dialogs.Message(BoundAlready(request, outcome.boundLines) + ".");
    // Confirmed only once the file is written, one message for each line placed: two replaced
    // lines show the same message twice.
    if (status == EditStatus::Written)
        for (std::size_t i = 0; i < outcome.placed; ++i) dialogs.Message(BoundConfirmation(request));
    return status;
}

void BindMessage(const std::filesystem::path& configFile, const std::string& message, Dialogs& dialogs,
                 const GameRunningCheck& gameRunning, const FileAccess& access, ChangeHistory* history,
                 LaterWrites* later) {
    // Checked before the first prompt, so that a message that cannot be used is refused without
    // asking for a key and a chat.
    auto text = ValueForQuotes(message, "message");
    if (!text.ok()) return Refused(text.refusal, dialogs);
    const std::string typedKey = dialogs.Prompt("bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key", "KP_*");
    if (typedKey.empty()) return Aborted(dialogs);
    const auto key = Utf8ToAnsiExact(typedKey);
    // A key without an exact ANSI form is judged by its typed UTF-8 bytes, to get a reason to
    // show. Such a character takes two bytes or more, so it cannot pass as a single one.
    if (const auto why = key.ok() ? WhyNotAKey(key.bytes) : WhyNotAKey(typedKey))
        return Refused("'" + typedKey + "' is not a key: " + *why, dialogs);
    const auto chat = AskChat(dialogs);
    if (!chat) return Aborted(dialogs);
    BindRequest request{key.bytes, *chat, std::move(text.bytes)};
    // Can only be checked now, as the length depends on the key and the chat too. A refusal here
    // comes before the check for a running game.
    if (const auto tooLong = BindLineTooLong(request)) return Refused(*tooLong, dialogs);
    // Looked for once the prompts are answered, so that a game started
    // meanwhile counts.
    const WaitingChange waiting = BindChange(configFile, request, ReplaceBound::Ask);
    // waiting has to be built before request is moved into the callback. The callback owns its
    // path, request and access, but refers to dialogs and history, which must live until it has
    // run.
    WriteBesideTheGame(gameRunning, dialogs, later, waiting,
                       [configFile, request = std::move(request), &dialogs, access, history] {
                           // The question is asked while the file's lock is held: a command
                           // started meanwhile waits for the answer (for a while), and the
                           // file is read only once.
                           WriteBind(configFile, request, ReplaceBound::Ask, dialogs, access, WithHistory(history));
                       });
}

}  // namespace sof2
