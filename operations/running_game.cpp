// SPDX-License-Identifier: MIT
#include "operations/running_game.h"

#include "platform/processes.h"

namespace sof2 {

bool GameIsRunning() { return IsProgramRunning(kGameProgram); }

bool WriteDespiteRunningGame(const GameRunningCheck& gameRunning, Dialogs& dialogs) {
    return !gameRunning() ||
           dialogs.AskYesNo(
               "SOF2 is running. It rewrites sof2mp.cfg when a setting changes and when it quits, so this change may "
               "be lost. Write anyway?");
}

}  // namespace sof2
