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
    // Key F5, chat Global and message gg give `bind F5 "say gg"`.
    return BindLineOf(request.key, ChatPrefix(request.chat) + request.message);
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // The second search cannot fail, as a byte other than a blank was found already. Two blanks,
    // yes and a blank give first 2 and last 4, hence 3 bytes.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameLetters(std::string_view a, std::string_view lower) { return LowerAnsi(std::string(a)) == lower; }

constexpr char kTeamQuestion[] = "Team only? (y/n)";

// The team question, asked again until it is an answer.
Question TeamQuestion(const std::optional<std::string>& last) {
    // No is the default answer, so a message goes to everybody unless the team is chosen.
    Question asked{.about = Question::About::Team, .text = kTeamQuestion, .defaultAnswer = "n"};
    if (last)
        asked.text +=
            "\r\n\r\n'" + *last + "' is no answer here: type y or yes for your team only, n or no for everybody.";
    return asked;
}

// The bind as the history and the waiting list show it.
std::string BindShown(const BindRequest& request) {
    // The request holds ANSI bytes while the history text is UTF-8, so key and message are
    // converted here.
    return "bind " + AnsiToUtf8(request.key) + " '" + AnsiToUtf8(request.message) + "' (" +
           (request.chat == Chat::Team ? "team" : "global") + ")";
}

}  // namespace

std::optional<Chat> ChatFromAnswer(std::string_view answer) {
    // An answer of blanks alone becomes empty and matches no word below, so it gives none.
    const std::string_view word = Trimmed(answer);
    if (SameLetters(word, "y") || SameLetters(word, "yes")) return Chat::Team;
    if (SameLetters(word, "n") || SameLetters(word, "no")) return Chat::Global;
    return std::nullopt;
}

std::optional<std::string> BindLineTooLong(const BindRequest& request) {
    // The whole line is measured, with key, chat command and quotes, so the room left for a
    // message depends on the key and the chat.
    return LineTooLong(BindLine(request), "message");
}

KeyBinding BindingOf(const BindRequest& request) {
    // The lambda holds its own copy of the request, so the KeyBinding can be used after the
    // request is gone.
    return {.key = request.key, .line = BindLine(request), .words = [request](std::size_t replaced) {
                return BindWords(request, replaced);
            }};
}

// Takes the lines by value and moves them on, so a caller that still needs its buffer has to pass
// a copy.
BindOutcome BindPass(LineBuffer lines, const BindRequest& request, bool replaceAgreed) {
    return BindingPass(std::move(lines), BindingOf(request), replaceAgreed);
}

std::string BoundConfirmation(const BindRequest& request) {
    return AnsiToUtf8(std::string(request.chat == Chat::Team ? "team message: '" : "global message: '") +
                      request.message + "' was bound to " + request.key);
}

std::string BindWords(const BindRequest& request, std::size_t replaced) {
    const std::string bind = BindShown(request);
    // The count itself is not shown: one replaced line or five give the same words, and only zero
    // reads as added.
    return replaced == 0 ? bind + " added" : bind + ", " + AnsiToUtf8(request.key) + " replaced";
}

WaitingChange BindChange(const std::filesystem::path& configFile, const BindRequest& request, ReplaceBound replace) {
    return {.configFile = configFile,
            .verb = kBindVerb,
            .words = {request.key, request.chat == Chat::Team ? "team" : "global", request.message,
                      std::string(ReplaceWord(replace))},
            .shown = BindShown(request)};
}

std::optional<std::pair<BindRequest, ReplaceBound>> BindOfChange(const WaitingChange& change) {
    // Checking the count first makes the indexing below valid. A chat or replace word that is not
    // recognised also gives none, rather than a default.
    if (change.verb != kBindVerb || change.words.size() != 4) return std::nullopt;
    const auto& words = change.words;
    if (words[1] != "team" && words[1] != "global") return std::nullopt;
    const auto replace = ReplaceOfWord(words[3]);
    if (!replace) return std::nullopt;
    return std::pair{BindRequest{words[0], words[1] == "team" ? Chat::Team : Chat::Global, words[2]}, *replace};
}

namespace {

// The bind as the file's bytes, or what became of it: refused, or a prompt
// to answer first.
std::variant<BindRequest, Outcome> Prepared(const BindMessageRequest& request, const Answers& answers) {
    // The message is checked before the key and the chat, so one that cannot be written is refused
    // before the user answers anything.
    auto text = ValueForQuotes(request.message, "message");
    if (!text.ok()) return BindRefused(text.refusal);
    auto key = KeyAsked(request.key, answers, "bind to:");
    // KeyAsked gives either the key or an Outcome that ends this attempt, which is handed on
    // unchanged.
    if (auto* asked = std::get_if<Outcome>(&key)) return std::move(*asked);
    auto chat = request.chat;
    if (!chat) {
        // No answer yet asks the question, an empty answer aborts, and any other text is
        // interpreted. " Y " means the team, while "maybe" asks again and quotes what was typed.
        if (!answers.team) return Asking(TeamQuestion(std::nullopt));
        if (answers.team->empty()) return BindAborted();
        chat = ChatFromAnswer(*answers.team);
        if (!chat) return Asking(TeamQuestion(answers.team));
    }
    BindRequest bind{std::get<std::string>(std::move(key)), *chat, std::move(text.bytes)};
    // The length can be checked only here, once key and chat are both known: `say_team ` takes
    // five bytes more than `say `.
    if (const auto tooLong = BindLineTooLong(bind)) return BindRefused(*tooLong);
    return bind;
}

}  // namespace

std::optional<Outcome> RequestRefusal(const BindMessageRequest& request) {
    // With empty answers, anything still to be asked comes back as a question. That is not a
    // refusal, so the result is then none.
    auto prepared = Prepared(request, {});
    auto* refused = std::get_if<Outcome>(&prepared);
    if (!refused || refused->status != Outcome::Status::Refused) return std::nullopt;
    return std::move(*refused);
}

Outcome BindMessage(const BindMessageRequest& request, const Answers& answers, const VerbContext& context) {
    auto prepared = Prepared(request, answers);
    if (auto* outcome = std::get_if<Outcome>(&prepared)) return std::move(*outcome);
    // Refers into prepared, which has to stay in place until the confirmations and hints are
    // built.
    const BindRequest& bind = std::get<BindRequest>(prepared);
    // The bind goes along in two forms, as the line to put in now and as a change that can wait,
    // and both come from the same request.
    auto [outcome, placed] = PutKeyBinding(
        BindingOf(bind), BindChange(context.configFile, bind, KeptAnswer(answers.replaceBound)), answers, context);
    // A question, a refusal or any other status short of Done goes back as it is, without
    // confirmations or hints.
    if (outcome.status != Outcome::Status::Done) return std::move(outcome);
    // placed counts the bind lines put in, so a key bound on two lines and replaced on both is
    // confirmed twice with the same text.
    for (std::size_t i = 0; i < placed; ++i) outcome.confirmations.push_back(BoundConfirmation(bind));
    // Hints are gathered after the write is done, so they inform the user but do not hold the bind
    // back.
    for (const auto& hint : CheckMessage(bind.message)) outcome.hints.push_back(AnsiToUtf8(hint.text));
    return std::move(outcome);
}

}  // namespace sof2
