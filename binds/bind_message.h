// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "operations/dialogs.h"
#include "operations/running_game.h"
#include "platform/file_system.h"
#include "store/line_buffer.h"

namespace sof2 {

// One bind as the user asked for it, all ANSI bytes. teamAnswer "y" makes a
// team message, "n" a global one, anything else a bare message.
struct BindRequest {
    std::string key;
    std::string teamAnswer;
    std::string message;
};

// The lines to write: every line holding "bind " and the key, letter case
// ignored, is replaced by the new bind line after a Yes; with none replaced
// the line goes at the end. Each bind placed is confirmed. A No says
// "aborted bind" and gives nothing to write.
std::optional<LineBuffer> BindPass(LineBuffer lines, const BindRequest& request, Dialogs& dialogs);

// Asks for the key and whether the message is for the team only, then binds
// message (ANSI bytes) in configFile. With the game running, it first asks
// whether to write anyway, and a No ends it before any prompt.
void BindMessage(const std::filesystem::path& configFile, const std::string& message, Dialogs& dialogs,
                 const GameRunningCheck& gameRunning, const FileAccess& access);

}  // namespace sof2
