// SPDX-License-Identifier: MIT
#include "binds/key_binding.h"

#include <array>
#include <utility>

#include "binds/bind_line.h"
#include "operations/edit_step.h"
#include "operations/running_game.h"
#include "text/ansi_lower.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// Turns a typed key into the game's bytes, puts a bind line into the config file, and converts the
// answer about replacing to and from a word that can be kept. KeyAsked and KeyForTheFile deal with
// the key first; PutKeyBinding then runs BindingPass inside the EditFile callback. The lines that
// the pass finds bound to the key decide, together with the player's answer, whether the change is
// written, asked about or refused.
constexpr std::array<std::pair<ReplaceBound, std::string_view>, 3> kReplaceWords = {
    {{ReplaceBound::Ask, "ask"}, {ReplaceBound::Yes, "replace"}, {ReplaceBound::No, "keep"}}};

}  // namespace

Outcome BindAborted() { return Refusal(Outcome::Reason::Cancelled, "aborted bind"); }

Outcome BindRefused(std::string why) {
    return Refusal(Outcome::Reason::Unwritable, std::move(why), "error: nothing was bound");
}

std::variant<std::string, std::string> KeyForTheFile(std::string_view typed,
                                                     std::optional<std::string> (*whyNot)(std::string_view)) {
    const auto key = Utf8ToAnsiExact(typed);
    // The check sees the converted bytes where the conversion succeeds, and the text as typed
    // where it does not. Both alternatives of the result are strings, so only the index tells a
    // key (0) from a reason (1), and each has to be built with in_place_index.
    if (const auto why = key.ok() ? whyNot(key.bytes) : whyNot(typed))
        return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      "'" + std::string(typed) + "' is not a key: " + *why);
    return std::variant<std::string, std::string>(std::in_place_index<0>, key.bytes);
}

std::variant<std::string, Outcome> KeyAsked(const std::optional<std::string>& given, const Answers& answers,
                                            const std::string& prompt) {
    const auto typed = given ? given : answers.key;
    if (!typed)
        return Asking({.about = Question::About::Key,
                       .text = prompt + "\r\n\r\nTo bind to the numpad type 'KP_' and the key",
                       .defaultAnswer = "KP_*"});
    // An empty key is a cancel whether it was given or typed at the prompt, so it never reaches
    // the check for a known key.
    if (typed->empty()) return BindAborted();
    auto key = KeyForTheFile(*typed);
    if (key.index() == 1) return BindRefused(std::get<1>(std::move(key)));
    return std::get<0>(std::move(key));
}

BindOutcome BindingPass(LineBuffer lines, const KeyBinding& binding, bool replaceAgreed) {
    const std::string key = LowerAnsi(binding.key);
    BindOutcome out;
    // Every line that binds the key holds it; lowering keeps every byte one
    // byte, so the search finds it in any letter case.
    lines.ReplaceLinesHolding(PatternSearch(key, AnsiLowerTable()),
                              [&](std::string_view line) -> std::optional<std::string_view> {
                                  // A line can hold the key's letters without binding it: with F5,
                                  // a line that binds F6 to "say press f5" is found by the search
                                  // and left as it is here.
                                  if (!BindsKey(line, key)) return std::nullopt;
                                  ++out.bound;
                                  // Copied, as line is a view of text that is about to be
                                  // replaced.
                                  out.boundLines.emplace_back(line);
                                  return binding.line;
                              });
    // The replaced lines are dropped here and out.lines stays empty, but bound and boundLines are
    // filled, so the caller can still say what binds the key.
    if (out.bound > 0 && !replaceAgreed) return out;
    if (out.bound == 0) lines.push_back(binding.line);
    if (binding.alongside) binding.alongside(lines);
    // Three lines that bound the key give bound 3 and placed 3; an unbound key gives bound 0 and
    // placed 1, for the line added above.
    out.placed = out.bound > 0 ? out.bound : 1;
    out.lines = std::move(lines);
    return out;
}

std::string BoundAlready(std::string_view key, const std::vector<std::string>& lines) {
    std::string said = AnsiToUtf8(std::string(key)) + " is bound already, by " + std::to_string(lines.size()) +
                       (lines.size() == 1 ? " line" : " lines") + " of the file: ";
    for (std::size_t i = 0; i < lines.size(); ++i) said += (i == 0 ? "" : "; ") + AnsiToUtf8(lines[i]);
    return said;
}

std::string_view ReplaceWord(ReplaceBound replace) {
    for (const auto& [each, word] : kReplaceWords)
        if (each == replace) return word;
    return {};
}

std::optional<ReplaceBound> ReplaceOfWord(std::string_view word) {
    for (const auto& [replace, each] : kReplaceWords)
        if (each == word) return replace;
    return std::nullopt;
}

ReplaceBound KeptAnswer(const std::optional<ReplaceAnswer>& answer) {
    // An answer that names the lines it was about holds for those lines only, so it is not kept as
    // a yes or no.
    if (!answer || answer->about) return ReplaceBound::Ask;
    return answer->replace ? ReplaceBound::Yes : ReplaceBound::No;
}

std::optional<ReplaceAnswer> AnswerOfKept(ReplaceBound replace) {
    if (replace == ReplaceBound::Ask) return std::nullopt;
    // about stays empty, so the answer fits whatever lines bind the key by the time of the write.
    return ReplaceAnswer{.replace = replace == ReplaceBound::Yes};
}

KeyBound PutKeyBinding(const KeyBinding& binding, WaitingChange waiting, const Answers& answers,
                       const VerbContext& context) {
    // Looked for once the request is whole, so that a game started while the
    // player typed counts.
    if (auto beside = WhenTheGameRuns(context.gameRunning, context.later, answers, std::move(waiting)))
        return {.outcome = std::move(*beside)};
    const auto& replace = answers.replaceBound;
    BindOutcome passed;
    bool ask = false;
    auto edit = EditFile(
        context.configFile,
        [&](LineBuffer lines) -> std::optional<Change> {
            // Replacing is passed as agreed so that passed.lines is filled in every case; the real
            // decision follows, once the bound lines are known. passed lives outside the callback
            // because the question, the refusal and the count below are made from it.
            passed = BindingPass(std::move(lines), binding, true);
            if (passed.bound > 0) {
                // An answer about other lines than these is no answer.
                ask = !replace || (replace->about && *replace->about != passed.boundLines);
                if (ask || !replace->replace) return std::nullopt;
            }
            return Change{std::move(*passed.lines), binding.words(passed.bound), std::nullopt};
        },
        context.access, EditOptionsFor(context, answers));
    // When ask is false, the callback has found an answer, which the use of replace below relies
    // on. A no to a question about these very lines is a cancel; a no given without such lines is
    // a refusal that lists what binds the key.
    if (edit.status == EditStatus::Declined) {
        // The key is bound, and replacing it is not agreed to.
        Outcome declined = ask ? Asking({.about = Question::About::ReplaceBound,
                                         .text = "This key is already bound to another function, unbind and continue?",
                                         .times = passed.bound,
                                         .lines = passed.boundLines})
                           : replace->about
                               ? BindAborted()
                               : Refusal(Outcome::Reason::KeyBound, BoundAlready(binding.key, passed.boundLines));
        declined.notes = std::move(edit.notes);
        return {.outcome = std::move(declined)};
    }
    return {.outcome = OutcomeOf(std::move(edit)), .placed = passed.placed};
}

}  // namespace sof2
