// SPDX-License-Identifier: MIT
// Prints each installation of the game as the program finds it, one a line:
// its ConfigDir, a tab, and the row the player would choose it by. Exits
// with 1 when there is none, for scripts that must know.
#include <iostream>

#include "startup/installations.h"

int main() {
    const auto places = sof2::MakeSystemGamePlaces(sof2::GameKeys());
    const auto found = sof2::FindInstallations(*places);
    for (const auto& installation : found) std::cout << sof2::ListedLine(installation) << '\n';
    return found.empty() ? 1 : 0;
}
