// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "launchers/game_places.h"
#include "names/favourite_names.h"
#include "operations/change_history.h"
#include "operations/running_game.h"
#include "operations/waiting_store.h"
#include "platform/file_system.h"
#include "platform/registry.h"

namespace sof2 {

// The exit status of a command.
enum ExitStatus : int {
    kDone = 0,
    kFailed = 1,   // could not read or write
    kUsage = 2,    // unknown command or option, a missing argument
    kRefused = 3,  // the game runs without --force, the key is bound without --replace, or not at all for unbind
};

// What the commands reach of the system; tests give their own.
class CommandHost {
public:
    virtual ~CommandHost() = default;

    // The system, which sets the options there are and the help's quoting.
    virtual CommandSystem System() = 0;
    // The places that may hold the game, looked for now: the one Wine prefix
    // given alone, where one is.
    virtual std::unique_ptr<GamePlaces> Places(const std::optional<std::filesystem::path>& prefix) = 0;
    // The prefix --prefix names, as a full path to search; why it cannot be.
    virtual std::variant<std::filesystem::path, std::string> PrefixToSearch(const std::filesystem::path& given) = 0;
    // The player's registry, which keeps the installation chosen in the windows.
    virtual Registry& User() = 0;
    virtual bool GameRunning() = 0;
    // Returns once the game's processes have ended.
    virtual void WaitForGameToQuit() = 0;
    // Waits a moment, as between two looks at the file.
    virtual void Pause(std::chrono::milliseconds time) = 0;
    // The files the commands read and write.
    virtual FileSystem& Files() = 0;
    // Where the file as it was before each write is kept; none where no
    // such folder can be had.
    virtual ChangeHistory* History() = 0;
    // Where changes that wait for the game to quit are kept; none for no such list.
    virtual WaitingStore* Waiting() = 0;
    // The player's favourite names.
    virtual FavouriteNames& Favourites() = 0;
};

// Runs the command line's words (UTF-8, the program's name left out): the
// same passes and words as the windows, printed instead of shown, and the
// preview's hints as warnings. Nothing is written unless the result is
// kDone. A command that only prints fails where out cannot be written; one
// that writes the file is done once its change is there, printed or not.
ExitStatus RunCommandLine(const std::vector<std::string>& words, CommandHost& host, std::ostream& out,
                          std::ostream& err);

}  // namespace sof2
