// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace sof2 {

// Whether a process of the program exeName ("SoF2MP.exe") runs, letter case
// ignored. On Linux that is a process named so, or one whose first command
// word is a Unix or Windows path to it, as a Wine process shows it. Processes
// that end during the look or may not be read are passed over.
bool IsProgramRunning(std::string_view exeName);

// Returns once no process of the program runs. Windows waits on the
// processes themselves; Linux looks again twice a second.
void WaitForProgramToEnd(std::string_view exeName);

}  // namespace sof2
