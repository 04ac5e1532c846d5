// SPDX-License-Identifier: MIT
#include "operations/running_game.h"

#include <string>
#include <utility>

#include "platform/processes.h"

namespace sof2 {

bool GameIsRunning() { return IsProgramRunning(kGameProgram); }

namespace {

// Ends in "so " because each user adds its own clause, such as "this change may be lost".
constexpr char kRunning[] = "SOF2 is running: it rewrites sof2mp.cfg when a setting changes and when it quits, so ";

Question WhenToWrite(const LaterWrites* later) {
    // With nowhere to keep a waiting change, choices stays empty and the question is a plain yes
    // or no.
    if (!later)
        return {.about = Question::About::BesideTheGame,
                .text = std::string(kRunning) + "this change may be lost. Write anyway?"};
    // preferred counts from 0, so 1 picks the second choice, waiting for the game to quit. The
    // order of choices and this number must change together.
    return {.about = Question::About::BesideTheGame,
            .text = std::string(kRunning) +
                    "a change written now may be lost. Written once it has quit, the change goes into the file as "
                    "the game leaves it.",
            .choices = {"&Write now", "Write when SOF2 &quits"},
            .preferred = 1};
}

}  // namespace

std::optional<Outcome> WhenTheGameRuns(const GameRunningCheck& gameRunning, LaterWrites* later, const Answers& answers,
                                       WaitingChange waiting) {
    // An answer of Now is tested first, so the processes are not searched in vain. No answer
    // compares unequal to Now, and then the game is looked for.
    if (answers.besideTheGame == BesideTheGame::Now || !gameRunning()) return std::nullopt;
    if (!answers.besideTheGame) return Asking(WhenToWrite(later));
    // Without later, an answer to wait cannot be met and is refused just as Not is. This also
    // guards the call to later->Add below.
    if (*answers.besideTheGame == BesideTheGame::Not || !later)
        return Refusal(Outcome::Reason::GameRuns, std::string(kRunning) + "this change may be lost");
    // The answer about the history is kept with the change, for when it is written. No answer
    // counts as false, so the change does not go without history unless that was agreed to.
    waiting.withoutHistory = answers.withoutHistory == true;
    // Add gives a reason only when it could not keep the change. That must end as a failure, since
    // Waits would promise a write that will not come.
    if (const auto why = later->Add(std::move(waiting)))
        return Failure("The change cannot wait for SOF2 to quit: it could not be kept (" + *why +
                       ").\r\n\r\nNothing was written.");
    return Outcome{.status = Outcome::Status::Waits,
                   .confirmations = {"The change waits for SOF2 to quit. It is written as soon as SOF2 has quit and "
                                     "written its own settings; should this program end first, at its next start "
                                     "or at the next sof2name command."}};
}

std::string WaitingForTheGame() { return "SOF2 is running: the change waits until it has quit."; }

}  // namespace sof2
