// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "binds/key_binding.h"
#include "operations/answers.h"
#include "operations/outcome.h"
#include "operations/verb.h"
#include "operations/waiting_store.h"
#include "store/line_buffer.h"

namespace sof2 {

// Who reads a bound message: `say` or `say_team`.
enum class Chat { Global, Team };

// The team question's answer as a player means it: "y", "yes" for the team,
// "n", "no" for everybody, any letter case, blanks around ignored; none for
// anything else.
std::optional<Chat> ChatFromAnswer(std::string_view answer);

// One bind as the user asked for it; key and message are ANSI bytes that a
// bind line can hold (WhyNotAKey, ValueForQuotes).
struct BindRequest {
    std::string key;
    Chat chat = Chat::Global;
    std::string message;
};

// Why the request's bind line is too long for the game (LineTooLong); none
// where it fits.
std::optional<std::string> BindLineTooLong(const BindRequest& request);

// The request as a bind line to put in.
KeyBinding BindingOf(const BindRequest& request);

// Every line that binds the key (BindsKey) is replaced in its place by the
// new bind line, where replacing was agreed to; with none, the line goes at
// the end.
BindOutcome BindPass(LineBuffer lines, const BindRequest& request, bool replaceAgreed);

// The confirmation of one bind line written, UTF-8.
std::string BoundConfirmation(const BindRequest& request);

// The change for the history, UTF-8: "bind F5 'gg' (global) added", or
// "... F5 replaced" where lines bound the key.
std::string BindWords(const BindRequest& request, std::size_t replaced);

// The bind as a change that waits for the game to quit.
inline constexpr char kBindVerb[] = "bind";
WaitingChange BindChange(const std::filesystem::path& configFile, const BindRequest& request, ReplaceBound replace);
// The request and the answer a bind change holds; none where it holds none.
std::optional<std::pair<BindRequest, ReplaceBound>> BindOfChange(const WaitingChange& change);

// "bind message" and bind: binds message (UTF-8) to a key in the config file,
// as the team's or everybody's chat. The key and the chat as given, or else
// asked for (the answers' key and team); what a bind line cannot hold is
// refused before anything is asked (RequestRefusal, where all is given), a
// key the game does not know as soon as it is typed. Then, with the game running, it is written as answered
// (WhenTheGameRuns); where lines bind the key already, they are replaced in
// their place only as answered, once for each such line, and asked again
// where the file binds the key otherwise by then. Confirms what was written,
// once for each bind line put in.
struct BindMessageRequest {
    std::string message{};
    std::optional<std::string> key{};  // UTF-8
    std::optional<Chat> chat{};
};
std::optional<Outcome> RequestRefusal(const BindMessageRequest& request);
Outcome BindMessage(const BindMessageRequest& request, const Answers& answers, const VerbContext& context);

}  // namespace sof2
