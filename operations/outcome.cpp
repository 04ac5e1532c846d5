// SPDX-License-Identifier: MIT
#include "operations/outcome.h"

#include <utility>

namespace sof2 {
namespace {

// Opens with the full stop that why lacks and has none at its end, so a caller can close it with
// "." or go on with "; --replace ...".
constexpr char kNothing[] = ". Nothing was written";

// Changes only an ASCII letter from a to z: "the name" becomes "The name", while a first byte of
// any other kind, and an empty text, stay as they are.
std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

Outcome Refusal(Outcome::Reason reason, std::string why, std::string heading) {
    return {.status = Outcome::Status::Refused, .reason = reason, .heading = std::move(heading), .why = std::move(why)};
}

Outcome Asking(Question question, Notes notes) {
    return {.status = Outcome::Status::NeedsAnswer, .notes = std::move(notes), .question = std::move(question)};
}

Outcome Failure(std::string said) {
    // The text goes into notes, not why, and reason stays None, so RefusalBox and RefusalLine
    // would both give an empty text for a failure.
    Outcome failed{.status = Outcome::Status::Failed};
    failed.notes.Say(std::move(said));
    return failed;
}

bool ShowAnew(const Outcome& outcome) {
    // The two reasons are refusals where nothing was written, yet the file turned out not to hold
    // what was shown, so the view is out of date.
    return outcome.status == Outcome::Status::Done || outcome.reason == Outcome::Reason::BoundNowhere ||
           outcome.reason == Outcome::Reason::OtherMessage;
}

std::string RefusalBox(const Outcome& refused) {
    switch (refused.reason) {
    case Outcome::Reason::Unwritable:
        // Without a heading, "the name is too long" would become "The name is too long. Nothing
        // was written." on one line; with one, the same parts are set apart by blank lines.
        if (refused.heading.empty()) return Capitalised(refused.why) + kNothing + ".";
        return refused.heading + "\r\n\r\n" + Capitalised(refused.why) + ".\r\n\r\nNothing was written.";
    case Outcome::Reason::KeyBound:
    case Outcome::Reason::BoundNowhere: return refused.why + kNothing + ".";
    case Outcome::Reason::OtherMessage:
    case Outcome::Reason::Cancelled: return refused.why;
    // The player answered so, and knows.
    case Outcome::Reason::GameRuns:
    case Outcome::Reason::NotKept:
    case Outcome::Reason::None: break;
    }
    // An empty text tells the caller that there is no box to show.
    return {};
}

std::string RefusalLine(const Outcome& refused) {
    // Unlike RefusalBox, this leaves out heading and keeps why in its own case. It also speaks for
    // GameRuns and NotKept, since each has an option to name.
    switch (refused.reason) {
    case Outcome::Reason::Unwritable:
    case Outcome::Reason::BoundNowhere: return refused.why + kNothing + ".";
    case Outcome::Reason::GameRuns:
        return refused.why + kNothing +
               "; --force writes all the same, --when-game-quits writes once the game has quit.";
    case Outcome::Reason::KeyBound: return refused.why + kNothing + "; --replace replaces every line that binds it.";
    // Here why is a whole text with its own ending, so the option goes on a new line and kNothing
    // is not joined to it.
    case Outcome::Reason::NotKept:
        return refused.why + "\n--without-history makes the change all the same, with no way to undo it.";
    case Outcome::Reason::OtherMessage:
    case Outcome::Reason::Cancelled:
    case Outcome::Reason::None: break;
    }
    return refused.why;
}

}  // namespace sof2
