// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "binds/bind_line.h"
#include "operations/answers.h"
#include "operations/outcome.h"
#include "operations/verb.h"
#include "operations/waiting_store.h"
#include "store/line_buffer.h"

namespace sof2 {

// The key typed (UTF-8) as the game's bytes, or why it is no key the game
// knows ("'KP5' is not a key: did you mean KP_5?"); whyNot tells which
// keys are taken (WhyNotAKeyWord: also the names that a file may bind).
std::variant<std::string, std::string> KeyForTheFile(
    std::string_view typed, std::optional<std::string> (*whyNot)(std::string_view) = WhyNotAKey);

// A bind the player cancelled, and one refused for why.
Outcome BindAborted();
Outcome BindRefused(std::string why);

// The key as given (UTF-8), or else as typed at the prompt that asks for it
// (the answers' key; prompt is its first line), as the game's bytes; or
// what became of it: the prompt to answer, a cancel, or why it is no key.
std::variant<std::string, Outcome> KeyAsked(const std::optional<std::string>& given, const Answers& answers,
                                            const std::string& prompt);

// A bind line to put in for a key, whatever the key runs.
struct KeyBinding {
    std::string key;   // the game's bytes, a key it knows
    std::string line;  // the whole bind line, as the game's bytes
    // The change in words for the history (UTF-8), given how many lines
    // bound the key before.
    std::function<std::string(std::size_t replaced)> words;
    // What changes with it in the same write: a setting the key needs.
    std::function<void(LineBuffer& lines)> alongside = nullptr;
};

// What a pass made of the lines: every line that binds the key replaced in
// its place by the binding's line, where replacing is agreed to; with none,
// the line added at the end.
struct BindOutcome {
    // The lines to write; none when the key is bound and replacing it was
    // not agreed to.
    std::optional<LineBuffer> lines;
    std::size_t bound = 0;                // lines that bound the key already
    std::vector<std::string> boundLines;  // as they were, ANSI bytes
    std::size_t placed = 0;               // bind lines put in: one per line replaced, or the one added
};
BindOutcome BindingPass(LineBuffer lines, const KeyBinding& binding, bool replaceAgreed);

// Why nothing is written where the key is bound and replacing it was not
// agreed to, UTF-8: what the key does now, the lines that bind it.
std::string BoundAlready(std::string_view key, const std::vector<std::string>& lines);

// Whether a bind replaces the lines that bind its key already, as a change
// that waits for the game keeps it.
enum class ReplaceBound { Ask, Yes, No };
std::string_view ReplaceWord(ReplaceBound replace);
std::optional<ReplaceBound> ReplaceOfWord(std::string_view word);
// The player's answer was about the lines bound now: a kept change asks
// again when it is written.
ReplaceBound KeptAnswer(const std::optional<ReplaceAnswer>& answer);
// And the answer a kept change gives when it is written.
std::optional<ReplaceAnswer> AnswerOfKept(ReplaceBound replace);

// Puts the binding into the config file, with the game running as answered
// (WhenTheGameRuns, waiting describing the change); where lines bind the key
// already, they are replaced only as answered, once for each such line,
// and asked again where the file binds the key otherwise by then. The
// outcome, and how many bind lines went in.
struct KeyBound {
    Outcome outcome;
    std::size_t placed = 0;
};
KeyBound PutKeyBinding(const KeyBinding& binding, WaitingChange waiting, const Answers& answers,
                       const VerbContext& context);

}  // namespace sof2
