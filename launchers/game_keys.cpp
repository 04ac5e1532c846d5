// SPDX-License-Identifier: MIT
#include "launchers/game_keys.h"

namespace sof2 {

// Joins key paths under HKEY_LOCAL_MACHINE; the list's GOG entry takes the default product id.
std::string GogGameKey(const std::string& productId) { return std::string(kGogGamesKey) + '\\' + productId; }

std::vector<std::string> GameKeys() { return {kFullGameKey, kTestReleaseKey, GogGameKey()}; }

}  // namespace sof2
