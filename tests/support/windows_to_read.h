// SPDX-License-Identifier: MIT
#pragma once

#include "forms/control_names.h"
#include "forms/shell.h"
#include "forms/window_controller.h"

namespace sof2::test {

// The windows as the screen-reader cases read them, in either shell: a name
// with a symbol, one global message, and the viewer's counts.
inline void FillToRead(Shell& shell, WindowController& program) {
    shell.SetNameBoxText("^1Bob^7\x1C");
    shell.AddMessage(MessageList::Global, "global: hi bind: F5");
    for (const LabelPlace label : kGlobalCountCaption) program.SetCaption(label, "global message: 1");
    for (const LabelPlace label : kTeamCountCaption) program.SetCaption(label, "team message: 0");
    for (const LabelPlace label : kNameKeysCountCaption) program.SetCaption(label, "keys that change the name: 0");
}

}  // namespace sof2::test
