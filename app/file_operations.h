#pragma once

#include "app/app_windows.h"
#include "config/dialogs.h"

namespace sof2 {

// Connects "set mp name", "bind message" and "view all binded messages" of
// main to the operations on ConfigFile.
void WireFileOperations(AppWindows& windows, Dialogs& dialogs);

}  // namespace sof2
