// SPDX-License-Identifier: MIT
#include <windows.h>

#include "forms/startup_driver.h"
#include "launchers/game_places.h"
#include "platform/heap.h"
#include "platform/registry.h"
#include "startup/game_location.h"
#include "win32/message_waiter.h"
#include "win32/win32_dialogs.h"
#include "win32/win32_shell.h"
#include "win32/window_timer.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    sof2::KeepFreedMemoryForReuse();
    sof2::Win32Dialogs dialogs;
    sof2::Win32Shell shell(dialogs);
    const auto places = sof2::MakeSystemGamePlaces(sof2::GameKeys());
    const auto user = sof2::MakeUserRegistry();
    sof2::WindowTimer timer(shell.window(sof2::WindowId::LoadUp).handle());
    sof2::MessageWaiter waiter;
    sof2::StartupDriver startup(shell.program(), shell, timer, waiter, *places, *user, dialogs);
    startup.Start();
    return sof2::RunMessageLoop();
}
