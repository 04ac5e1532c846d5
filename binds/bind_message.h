// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "operations/change_history.h"
#include "operations/dialogs.h"
#include "operations/edit_step.h"
#include "operations/running_game.h"
#include "platform/file_system.h"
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

struct BindOutcome {
    // The lines to write; none when the key is bound and replacing it was
    // not agreed to.
    std::optional<LineBuffer> lines;
    std::size_t bound = 0;                // lines that bound the key already
    std::vector<std::string> boundLines;  // as they were, ANSI bytes
    std::size_t placed = 0;               // bind lines put in: one per line replaced, or the one added
};

// Why the request's bind line is too long for the game (LineTooLong); none
// where it fits.
std::optional<std::string> BindLineTooLong(const BindRequest& request);

// Every line that binds the key (BindsKey) is replaced in its place by the
// new bind line, where replacing was agreed to; with none, the line goes at
// the end.
BindOutcome BindPass(LineBuffer lines, const BindRequest& request, bool replaceAgreed);

// The confirmation of one bind line written, UTF-8.
std::string BoundConfirmation(const BindRequest& request);

// The change for the history, UTF-8: "bind F5 'gg' (global) added", or
// "... F5 replaced" where lines bound the key.
std::string BindWords(const BindRequest& request, std::size_t replaced);

// What is said where the key is bound and replacing it was not agreed to,
// UTF-8: what the key does now, the lines that bind it.
std::string BoundAlready(const BindRequest& request, const std::vector<std::string>& lines);

// Whether a bind replaces the lines that bind its key already.
enum class ReplaceBound { Ask, Yes, No };

// The bind as a change that waits for the game to quit.
inline constexpr char kBindVerb[] = "bind";
WaitingChange BindChange(const std::filesystem::path& configFile, const BindRequest& request, ReplaceBound replace);
// The request and the answer a bind change holds; none where it holds none.
std::optional<std::pair<BindRequest, ReplaceBound>> BindOfChange(const WaitingChange& change);

// Writes the bind line, replacing the lines that bind the key as replace
// says: Ask asks once for each such line while the lock is held, as the
// lines it asks about are the ones to be written. Confirms what was written.
EditStatus WriteBind(const std::filesystem::path& configFile, const BindRequest& request, ReplaceBound replace,
                     Dialogs& dialogs, const FileAccess& access, const EditOptions& options);

// Binds message (UTF-8) in configFile. What a bind line cannot hold is
// refused before anything is asked. It asks for the key and whether the
// message is for the team only; then, with the game running (looked for only
// now), whether to write now, not at all, or once the game has quit where
// later is given (WriteBesideTheGame); then, as it writes, once for each line
// that binds the key already. Confirms only what was written.
void BindMessage(const std::filesystem::path& configFile, const std::string& message, Dialogs& dialogs,
                 const GameRunningCheck& gameRunning, const FileAccess& access, ChangeHistory* history = nullptr,
                 LaterWrites* later = nullptr);

}  // namespace sof2
