// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/native_path.h"

namespace sof2 {

// What the start-up routine does to the windows: the splash LoadUp and main.
class StartupView {
public:
    virtual ~StartupView() = default;

    // The splash's status label stat; UTF-8.
    virtual void SetStatus(const std::string& text) = 0;
    // The splash's hidden flag p becomes "1": a press on the splash now ends
    // the program. Beside that, the splash says where it looked (searched, a
    // few words, UTF-8) and offers to choose the game's folder.
    virtual void SetNotFound(const std::string& searched) = 0;
    // Whether the player took that offer since the last call.
    virtual bool GameFolderAsked() = 0;
    // Asks the player which installation of the game to use, one row each
    // (UTF-8); the index of the row chosen, none when the player chose none.
    virtual std::optional<std::size_t> ChooseInstallation(const std::vector<std::string>& rows) = 0;
    // Pause for the seconds, keeping the windows alive.
    virtual void Pause(int seconds) = 0;
    // SlideOut of the splash with the delay count 10000; the splash is hidden after.
    virtual void SlideOutSplash() = 0;
    // Shows main, which opens bindvalues with it.
    virtual void ShowMain() = 0;
    // The config folder in main's caption, Windows path text as the registry gives it,
    // and where such text lies in the installation in use: the operations
    // form ConfigFile from them.
    virtual void SetConfigDir(const std::string& configDir, NativePathMapper paths) = 0;
    // The whole text of the name box mpname; ANSI bytes.
    virtual void SetName(const std::string& name) = 0;
    // Stops the splash's timer.
    virtual void StopTimer() = 0;
};

}  // namespace sof2
