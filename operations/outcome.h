// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "operations/notes.h"
#include "operations/question.h"

namespace sof2 {

// What became of a verb, whoever asked for it.
struct Outcome {
    enum class Status {
        Done,         // the change is in the file
        Waits,        // kept, to be written once the game has quit
        Refused,      // nothing was written, by a rule or an answer: reason says which
        NeedsAnswer,  // nothing was written yet: question is to be answered first
        Failed,       // the file could not be read or written: notes say why, and the file is whole
    };
    // Which rule or answer refused it.
    enum class Reason {
        None,
        Unwritable,    // what the file cannot hold, or no such change to restore: a wrong request
        GameRuns,      // the game runs, and the answer was not to write
        KeyBound,      // the key is bound already, and the answer was to keep it
        BoundNowhere,  // no line binds the key
        OtherMessage,  // the key binds another message than the one picked
        Cancelled,     // the player cancelled a prompt or said no
        NotKept,       // the history cannot keep the file, and the answer was not to write without it
    };

    Status status = Status::Failed;
    Reason reason = Reason::None;
    // What was told along the way: the edit step's warnings and errors.
    Notes notes{};
    // Done: the confirmations, in order; Waits: that the change waits.
    std::vector<std::string> confirmations{};
    // Waits: what the running game can be given meanwhile, where anything.
    std::string meanwhile{};
    // Refused: the box's first line where it has one ("error: the name was
    // not set"), and why: a clause without its full stop, or the whole text
    // where the reason is NotKept, OtherMessage or Cancelled.
    std::string heading{};
    std::string why{};
    // NeedsAnswer: what to ask.
    std::optional<Question> question{};
    // Done: what the preview points out, which the command line warns of.
    std::vector<std::string> hints{};
};

// A refusal of one of these reasons.
Outcome Refusal(Outcome::Reason reason, std::string why, std::string heading = {});

// An outcome that asks first.
Outcome Asking(Question question, Notes notes = {});

// A failure, with what is said of it.
Outcome Failure(std::string said);

// Whether what shows the file is to show it anew: the change is in it, or
// it was found other than it was shown.
bool ShowAnew(const Outcome& outcome);

// What the windows show of a refusal, if anything: a player who cancelled
// is not told so again.
std::string RefusalBox(const Outcome& refused);

// What the command line says of a refusal, with the option that would have
// let the change through.
std::string RefusalLine(const Outcome& refused);

}  // namespace sof2
