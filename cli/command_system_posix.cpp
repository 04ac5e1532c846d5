// SPDX-License-Identifier: MIT
#include "cli/command_system.h"

namespace sof2 {

CommandSystem ThisCommandSystem() { return CommandSystem::Linux; }

}  // namespace sof2
