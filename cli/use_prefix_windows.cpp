// SPDX-License-Identifier: MIT
#include "cli/use_prefix.h"

namespace sof2 {

// Refuses every prefix, changes nothing in the environment and reports none given.
std::optional<std::string> UseWinePrefix(const std::filesystem::path&) { return "there are no Wine prefixes here"; }

bool WinePrefixGiven() { return false; }

}  // namespace sof2
