// SPDX-License-Identifier: MIT
#include "operations/conversation.h"

namespace sof2 {
namespace {

// Runs a verb against dialog boxes until it ends in something other than a question. Converse
// calls the verb with the answers gathered so far, shows its notes through Tell, and hands a
// question to Ask, which stores the reply in the matching field of answers. The verb then starts
// over with that field filled, so earlier replies are still there in later rounds.
void Ask(const Question& question, Dialogs& dialogs, Answers& answers) {
    switch (question.about) {
    case Question::About::BesideTheGame:
        if (question.choices.empty()) {
            answers.besideTheGame = dialogs.AskYesNo(question.text) ? BesideTheGame::Now : BesideTheGame::Not;
            return;
        }
        // Choices count by position: 0 writes now, 1 waits. Cancel gives none, which becomes 2 and
        // so ends in Not.
        switch (dialogs.Choose(question.text, question.choices, question.preferred).value_or(2)) {
        case 0: answers.besideTheGame = BesideTheGame::Now; return;
        case 1: answers.besideTheGame = BesideTheGame::WhenItQuits; return;
        default: answers.besideTheGame = BesideTheGame::Not; return;
        }
    case Question::About::ReplaceBound: {
        bool replace = true;
        // The first No ends the asking; with times at 0 nothing is asked and replace stays true.
        for (std::size_t i = 0; i < question.times && replace; ++i) replace = dialogs.AskYesNo(question.text);
        answers.replaceBound = ReplaceAnswer{.replace = replace, .about = question.lines};
        return;
    }
    case Question::About::WithoutHistory: answers.withoutHistory = dialogs.AskYesNo(question.text); return;
    case Question::About::Removal: answers.removal = dialogs.AskYesNo(question.text); return;
    case Question::About::Key: answers.key = dialogs.Prompt(question.text, question.defaultAnswer); return;
    case Question::About::Team: answers.team = dialogs.Prompt(question.text, question.defaultAnswer); return;
    }
}

}  // namespace

void Tell(const Notes& notes, Dialogs& dialogs, Elevation& elevation) {
    for (const auto& text : notes.said) dialogs.Message(text);
    if (notes.elevation && dialogs.AskYesNo(*notes.elevation)) elevation.Restart();
}

Outcome Converse(const Verb& verb, Dialogs& dialogs, Elevation& elevation, Answers answers) {
    for (;;) {
        Outcome outcome = verb(answers);
        Tell(outcome.notes, dialogs, elevation);
        switch (outcome.status) {
        // The outcome must carry its question here; continue goes on with the outer loop.
        case Outcome::Status::NeedsAnswer: Ask(*outcome.question, dialogs, answers); continue;
        case Outcome::Status::Done:
        case Outcome::Status::Waits:
            // With two confirmations, the second box alone carries meanwhile.
            for (std::size_t i = 0; i < outcome.confirmations.size(); ++i)
                dialogs.Message(outcome.confirmations[i] +
                                (i + 1 == outcome.confirmations.size() && !outcome.meanwhile.empty()
                                     ? "\r\n\r\n" + outcome.meanwhile
                                     : std::string()));
            return outcome;
        case Outcome::Status::Refused:
            if (const auto box = RefusalBox(outcome); !box.empty()) dialogs.Message(box);
            return outcome;
        // No further box: the notes were shown by Tell above.
        case Outcome::Status::Failed: return outcome;
        }
    }
}

}  // namespace sof2
