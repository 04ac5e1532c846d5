// SPDX-License-Identifier: MIT
#pragma once

#include "operations/answers.h"
#include "operations/dialogs.h"
#include "operations/notes.h"
#include "operations/outcome.h"
#include "operations/verb.h"
#include "platform/elevation.h"

namespace sof2 {

// Runs a verb as the windows do: what it tells is shown, each question it
// needs answered is asked, and it runs again with the answer, until it is
// done, waits, is refused or fails. The last outcome.
Outcome Converse(const Verb& verb, Dialogs& dialogs, Elevation& elevation, Answers answers = {});

// Shows what the notes tell; where they offer to start again as
// administrator, asks, and starts it on a yes.
void Tell(const Notes& notes, Dialogs& dialogs, Elevation& elevation);

}  // namespace sof2
