// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "cli/commands.h"

namespace sof2 {

// Runs the command line's words (UTF-8) on this system, printing to the
// process's standard output and error, which a script may have closed or
// pointed at a full disk or a pipe whose reader went away: the command sees
// that as an output that failed, and nothing it opens takes their place.
// On Windows a console is written without changing its code page.
ExitStatus RunSystemCommandLine(const std::vector<std::string>& words);

}  // namespace sof2
