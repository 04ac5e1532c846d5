// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

#include "operations/dialogs.h"
#include "operations/running_game.h"
#include "platform/file_system.h"
#include "store/line_buffer.h"

namespace sof2 {

// Every line holding "seta name " becomes `seta name "<name>"`, except a line
// where it stands only inside double quotes (a bind or alias that changes
// names). name is ANSI bytes, written as they are.
LineBuffer SetNamePass(LineBuffer lines, const std::string& name);

// The confirmation of a name written, UTF-8; name is ANSI bytes.
std::string NameSetMessage(const std::string& name);

// Rewrites configFile with the name and confirms only a save that succeeded.
// An existing file that cannot be read is reported and left alone. With the
// game running, nothing happens unless the user says to write anyway.
void SetMpName(const std::filesystem::path& configFile, const std::string& name, Dialogs& dialogs,
               const GameRunningCheck& gameRunning, const FileAccess& access);

}  // namespace sof2
