// SPDX-License-Identifier: MIT
#pragma once

#include "cli/command_line.h"

namespace sof2 {

// The system this program runs on.
CommandSystem ThisCommandSystem();

}  // namespace sof2
