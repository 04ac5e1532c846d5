// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "operations/change_history.h"
#include "operations/dialogs.h"
#include "operations/edit_step.h"
#include "operations/running_game.h"
#include "platform/file_system.h"
#include "store/line_buffer.h"

namespace sof2 {

// Every line that binds the key (BindsKey) goes; every other byte stays.
// The change is "F5 unbound" for the history; none when no line binds the
// key: nothing to write.
std::optional<Change> UnbindPass(LineBuffer lines, std::string_view key);

// Whether a line that binds the key gives the viewer an item with this
// message (ANSI bytes, as the viewer lists it).
bool BindsMessage(const LineBuffer& lines, std::string_view key, std::string_view message);

// What is said where no line binds the key, UTF-8.
std::string BoundByNoLine(std::string_view key);

// The lines that bind a key go: as the command line's unbind (every such
// line), or as the viewer's remove of a message (while the key binds it).
// As changes that wait for the game to quit:
inline constexpr char kUnbindVerb[] = "unbind";
inline constexpr char kRemoveVerb[] = "remove";
WaitingChange UnbindChange(const std::filesystem::path& configFile, const std::string& key);
WaitingChange RemovalChange(const std::filesystem::path& configFile, const std::string& key,
                            const std::string& message);

// Removes the lines that bind the key; with message, only while the key
// binds it. Says what became of it: the unbind confirms, the remove lists
// the file again (listAgain) once it changed or was found changed.
EditStatus WriteRemoval(const std::filesystem::path& configFile, const std::string& key,
                        const std::optional<std::string>& message, Dialogs& dialogs, const FileAccess& access,
                        const EditOptions& options, const std::function<void()>& listAgain);

// The viewer's remove: after a question that names the key and the message
// (ANSI bytes, as the viewer lists them), the lines that bind the key go, now
// or once the game has quit; but only while the key still binds that
// message, as the game may have rebound it since the list was filled.
// listAgain runs once the file changed, or was found changed.
void RemoveBoundMessage(const std::filesystem::path& configFile, const std::string& key, const std::string& message,
                        Dialogs& dialogs, const GameRunningCheck& gameRunning, const FileAccess& access,
                        ChangeHistory* history, LaterWrites* later, const std::function<void()>& listAgain);

}  // namespace sof2
