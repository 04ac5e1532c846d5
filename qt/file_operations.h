#pragma once

#include "qt/app_windows.h"
#include "operations/dialogs.h"

namespace sof2 {

// Connects "set mp name", "bind message" and "view all binded messages" of
// main to the operations on ConfigFile.
void WireFileOperations(AppWindows& windows, Dialogs& dialogs);

}  // namespace sof2
