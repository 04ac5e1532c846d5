// SPDX-License-Identifier: MIT
#include "operations/running_game.h"

#include <string>

#include "platform/processes.h"

namespace sof2 {

bool GameIsRunning() { return IsProgramRunning(kGameProgram); }

namespace {

// Opens both questions in WhenToWrite and ends in "so ", so each continuation must carry on the
// sentence.
constexpr char kRunning[] = "SOF2 is running. It rewrites sof2mp.cfg when a setting changes and when it quits, so ";

enum class WriteWhen { Now, WhenTheGameQuits, Not };

WriteWhen WhenToWrite(const GameRunningCheck& gameRunning, Dialogs& dialogs, const LaterWrites* later) {
    // Without the game there is no risk of loss, so the user is not asked.
    if (!gameRunning()) return WriteWhen::Now;
    // With nowhere to keep a change, waiting is not offered: WhenTheGameQuits is returned only
    // where later is set, and WriteBesideTheGame relies on that when it calls later.
    if (!later)
        return dialogs.AskYesNo(std::string(kRunning) + "this change may be lost. Write anyway?") ? WriteWhen::Now
                                                                                                  : WriteWhen::Not;
    const auto answer = dialogs.Choose(std::string(kRunning) +
                                           "a change written now may be lost. Written once it has quit, the change "
                                           "goes into the file as the game leaves it.",
                                       {"&Write now", "Write when SOF2 &quits"}, 1);
    if (answer == 0u) return WriteWhen::Now;
    if (answer == 1u) return WriteWhen::WhenTheGameQuits;
    // Whatever is neither of the two buttons, such as no answer, writes nothing.
    return WriteWhen::Not;
}

}  // namespace

void WriteBesideTheGame(const GameRunningCheck& gameRunning, Dialogs& dialogs, LaterWrites* later,
                        const WaitingChange& waiting, const std::function<void()>& write) {
    const WriteWhen when = WhenToWrite(gameRunning, dialogs, later);
    // The write runs before this function returns or not at all, so what it holds by reference
    // need only last for the call.
    if (when == WriteWhen::Now) return write();
    if (when == WriteWhen::Not) return;
    // Add gives a reason only on failure. The change is then dropped, not written at once, since
    // the user chose not to write beside the game.
    if (const auto why = later->Add(waiting))
        return dialogs.Message("The change cannot wait for SOF2 to quit: it could not be kept (" + *why +
                               ").\r\n\r\nNothing was written.");
    dialogs.Message(
        "The change waits for SOF2 to quit. It is written as soon as SOF2 has quit and written its own "
        "settings; should this program end first, at its next start or at the next sof2name command.");
}

}  // namespace sof2
