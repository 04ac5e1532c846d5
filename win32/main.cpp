// SPDX-License-Identifier: MIT
#include <windows.h>

#include "launchers/game_places.h"
#include "platform/heap.h"
#include "platform/registry.h"
#include "startup/game_location.h"
#include "win32/message_waiter.h"
#include "win32/win32_dialogs.h"
#include "win32/win32_shell.h"
#include "win32/win32_startup.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    sof2::KeepFreedMemoryForReuse();
    sof2::Win32Dialogs dialogs;
    sof2::Win32Shell shell(dialogs);
    const auto places = sof2::MakeSystemGamePlaces(sof2::GameKeys());
    const auto user = sof2::MakeUserRegistry();
    sof2::Win32Startup startup(shell, *places, *user, dialogs);
    startup.Start();
    return sof2::RunMessageLoop();
}
