// SPDX-License-Identifier: MIT
#include "binds/bind_message.h"

#include <array>
#include <variant>

#include "binds/bind_line.h"
#include "binds/message_rules.h"
#include "operations/edit_step.h"
#include "operations/quoted_value.h"
#include "text/ansi_lower.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

const char* ChatPrefix(Chat chat) { return chat == Chat::Team ? "say_team " : "say "; }

std::string BindLine(const BindRequest& request) {
    return "bind " + request.key + " \"" + ChatPrefix(request.chat) + request.message + '"';
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameLetters(std::string_view a, std::string_view lower) { return LowerAnsi(std::string(a)) == lower; }

Outcome Aborted() { return Refusal(Outcome::Reason::Cancelled, "aborted bind"); }

Outcome Unbindable(std::string why) {
    return Refusal(Outcome::Reason::Unwritable, std::move(why), "error: nothing was bound");
}

constexpr char kTeamQuestion[] = "Team only? (y/n)";

// The team question, asked again until it is an answer.
Question TeamQuestion(const std::optional<std::string>& last) {
    Question asked{.about = Question::About::Team, .text = kTeamQuestion, .defaultAnswer = "n"};
    if (last)
        asked.text +=
            "\r\n\r\n'" + *last + "' is no answer here: type y or yes for your team only, n or no for everybody.";
    return asked;
}

// The answer a kept change holds about lines that bind its key: the player's
// was about the lines bound now, and is asked again when it is written.
ReplaceBound KeptAnswer(const std::optional<ReplaceAnswer>& answer) {
    if (!answer || answer->about) return ReplaceBound::Ask;
    return answer->replace ? ReplaceBound::Yes : ReplaceBound::No;
}

}  // namespace

std::optional<Chat> ChatFromAnswer(std::string_view answer) {
    const std::string_view word = Trimmed(answer);
    if (SameLetters(word, "y") || SameLetters(word, "yes")) return Chat::Team;
    if (SameLetters(word, "n") || SameLetters(word, "no")) return Chat::Global;
    return std::nullopt;
}

std::optional<std::string> BindLineTooLong(const BindRequest& request) {
    return LineTooLong(BindLine(request), "message");
}

BindOutcome BindPass(LineBuffer lines, const BindRequest& request, bool replaceAgreed) {
    const std::string key = LowerAnsi(request.key);
    const std::string bindLine = BindLine(request);
    BindOutcome out;
    // Every line that binds the key holds it; lowering keeps every byte one
    // byte, so the search finds it in any letter case.
    lines.ReplaceLinesHolding(PatternSearch(key, AnsiLowerTable()),
                              [&](std::string_view line) -> std::optional<std::string_view> {
                                  if (!BindsKey(line, key)) return std::nullopt;
                                  ++out.bound;
                                  out.boundLines.emplace_back(line);
                                  return bindLine;
                              });
    if (out.bound > 0 && !replaceAgreed) return out;
    if (out.bound == 0) lines.push_back(bindLine);
    out.placed = out.bound > 0 ? out.bound : 1;
    out.lines = std::move(lines);
    return out;
}

std::string BoundConfirmation(const BindRequest& request) {
    return AnsiToUtf8(std::string(request.chat == Chat::Team ? "team message: '" : "global message: '") +
                      request.message + "' was bound to " + request.key);
}

std::string BindWords(const BindRequest& request, std::size_t replaced) {
    const std::string bind = "bind " + AnsiToUtf8(request.key) + " '" + AnsiToUtf8(request.message) + "' (" +
                             (request.chat == Chat::Team ? "team" : "global") + ")";
    return replaced == 0 ? bind + " added" : bind + ", " + AnsiToUtf8(request.key) + " replaced";
}

std::string BoundAlready(const BindRequest& request, const std::vector<std::string>& lines) {
    std::string said = AnsiToUtf8(request.key) + " is bound already, by " + std::to_string(lines.size()) +
                       (lines.size() == 1 ? " line" : " lines") + " of the file: ";
    for (std::size_t i = 0; i < lines.size(); ++i) said += (i == 0 ? "" : "; ") + AnsiToUtf8(lines[i]);
    return said;
}

namespace {

constexpr std::array<std::pair<ReplaceBound, std::string_view>, 3> kReplaceWords = {
    {{ReplaceBound::Ask, "ask"}, {ReplaceBound::Yes, "replace"}, {ReplaceBound::No, "keep"}}};

}  // namespace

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
    if (change.verb != kBindVerb || change.words.size() != 4) return std::nullopt;
    const auto& words = change.words;
    if (words[1] != "team" && words[1] != "global") return std::nullopt;
    for (const auto& [replace, word] : kReplaceWords)
        if (word == words[3])
            return std::pair{BindRequest{words[0], words[1] == "team" ? Chat::Team : Chat::Global, words[2]}, replace};
    return std::nullopt;
}

namespace {

// The bind as the file's bytes, or what became of it: refused, or a prompt
// to answer first.
std::variant<BindRequest, Outcome> Prepared(const BindMessageRequest& request, const Answers& answers) {
    auto text = ValueForQuotes(request.message, "message");
    if (!text.ok()) return Unbindable(text.refusal);
    const auto typedKey = request.key ? request.key : answers.key;
    if (!typedKey)
        return Asking({.about = Question::About::Key,
                       .text = "bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key",
                       .defaultAnswer = "KP_*"});
    if (typedKey->empty()) return Aborted();
    const auto key = Utf8ToAnsiExact(*typedKey);
    if (const auto why = key.ok() ? WhyNotAKey(key.bytes) : WhyNotAKey(*typedKey))
        return Unbindable("'" + *typedKey + "' is not a key: " + *why);
    auto chat = request.chat;
    if (!chat) {
        if (!answers.team) return Asking(TeamQuestion(std::nullopt));
        if (answers.team->empty()) return Aborted();
        chat = ChatFromAnswer(*answers.team);
        if (!chat) return Asking(TeamQuestion(answers.team));
    }
    BindRequest bind{key.bytes, *chat, std::move(text.bytes)};
    if (const auto tooLong = BindLineTooLong(bind)) return Unbindable(*tooLong);
    return bind;
}

}  // namespace

std::optional<Outcome> RequestRefusal(const BindMessageRequest& request) {
    auto prepared = Prepared(request, {});
    auto* refused = std::get_if<Outcome>(&prepared);
    if (!refused || refused->status != Outcome::Status::Refused) return std::nullopt;
    return std::move(*refused);
}

Outcome BindMessage(const BindMessageRequest& request, const Answers& answers, const VerbContext& context) {
    auto prepared = Prepared(request, answers);
    if (auto* outcome = std::get_if<Outcome>(&prepared)) return std::move(*outcome);
    const BindRequest& bind = std::get<BindRequest>(prepared);
    // Looked for once the prompts are answered, so that a game started
    // meanwhile counts.
    if (auto beside = WhenTheGameRuns(context.gameRunning, context.later, answers,
                                      BindChange(context.configFile, bind, KeptAnswer(answers.replaceBound))))
        return std::move(*beside);
    const auto& replace = answers.replaceBound;
    BindOutcome passed;
    bool ask = false;
    auto edit = EditFile(
        context.configFile,
        [&](LineBuffer lines) -> std::optional<Change> {
            passed = BindPass(std::move(lines), bind, true);
            if (passed.bound > 0) {
                // An answer about other lines than these is no answer.
                ask = !replace || (replace->about && *replace->about != passed.boundLines);
                if (ask || !replace->replace) return std::nullopt;
            }
            return Change{std::move(*passed.lines), BindWords(bind, passed.bound), std::nullopt};
        },
        context.access, EditOptionsFor(context, answers));
    if (edit.status == EditStatus::Declined) {
        // The key is bound, and replacing it is not agreed to.
        Outcome declined = ask              ? Asking({.about = Question::About::ReplaceBound,
                                                      .text = "This key is already bound to another function, unbind and continue?",
                                                      .times = passed.bound,
                                                      .lines = passed.boundLines})
                           : replace->about ? Aborted()
                                            : Refusal(Outcome::Reason::KeyBound, BoundAlready(bind, passed.boundLines));
        declined.notes = std::move(edit.notes);
        return declined;
    }
    auto outcome = OutcomeOf(std::move(edit));
    if (outcome.status != Outcome::Status::Done) return outcome;
    for (std::size_t i = 0; i < passed.placed; ++i) outcome.confirmations.push_back(BoundConfirmation(bind));
    for (const auto& hint : CheckMessage(bind.message)) outcome.hints.push_back(AnsiToUtf8(hint.text));
    return outcome;
}

}  // namespace sof2
