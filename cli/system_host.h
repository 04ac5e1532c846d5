// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "cli/commands.h"

namespace sof2 {

// The commands on this system: its registry or Wine prefixes, the player's
// own values, its processes.
std::unique_ptr<CommandHost> MakeSystemCommandHost();

}  // namespace sof2
