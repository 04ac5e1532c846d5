// SPDX-License-Identifier: MIT
#include <windows.h>

#include <string>
#include <vector>

#include "cli/system_command_line.h"
#include "forms/startup_driver.h"
#include "launchers/game_keys.h"
#include "launchers/game_places.h"
#include "platform/heap.h"
#include "platform/registry.h"
#include "startup/game_location.h"
#include "text/wide_text.h"
#include "win32/win32_dialogs.h"
#include "win32/win32_event_waiter.h"
#include "win32/win32_shell.h"
#include "win32/win32_timer.h"

namespace {

// The words after the program's name, UTF-8.
std::vector<std::string> CommandWords() {
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> words;
    for (int i = 1; argv && i < count; ++i) words.push_back(sof2::WideToUtf8(argv[i]));
    LocalFree(argv);
    return words;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // A command given to the windows' program runs as sof2name.com runs it,
    // printing wherever its standard handles lead (a launcher's log).
    if (const auto words = CommandWords(); !words.empty()) return sof2::RunSystemCommandLine(words);
    sof2::KeepFreedMemoryForReuse();
    // Screen readers take the windows' objects through COM.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    sof2::Win32Dialogs dialogs;
    sof2::Win32Shell shell(dialogs);
    const auto places = sof2::MakeSystemGamePlaces(sof2::GameKeys(), sof2::SystemFiles());
    const auto user = sof2::MakeUserRegistry(sof2::SystemFiles());
    shell.program().KeepPlacesIn(*user);
    sof2::Win32Timer timer(shell.window(sof2::WindowId::LoadUp).handle());
    sof2::Win32EventWaiter waiter;
    sof2::StartupDriver startup(shell.program(), shell, timer, waiter, *places, *user, dialogs);
    startup.Start();
    return sof2::RunMessageLoop();
}
