// SPDX-License-Identifier: MIT
// Prints ConfigDir as the program would find it, for scripts that must know
// whether the game is installed; exits with 1 when it is not.
#include <iostream>

#include "platform/registry.h"
#include "startup/game_location.h"
#include "text/code_page.h"

int main() {
    const auto registry = sof2::MakeSystemRegistry();
    const auto configDir = sof2::FindConfigDir(*registry);
    if (!configDir) return 1;
    std::cout << sof2::AnsiToUtf8(*configDir) << '\n';
    return 0;
}
