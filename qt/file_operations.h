// SPDX-License-Identifier: MIT
#pragma once

#include "operations/dialogs.h"
#include "qt/app_windows.h"

namespace sof2 {

// Connects "set mp name", "bind message" and "view all binded messages" of
// main to the operations on ConfigFile.
void WireFileOperations(AppWindows& windows, Dialogs& dialogs);

}  // namespace sof2
