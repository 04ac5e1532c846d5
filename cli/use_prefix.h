// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sof2 {

// Sets WINEPREFIX, which every later look at the places and at Windows paths
// takes; why it cannot (no Wine prefixes here, no folder to start a relative
// path from), or none once it is set.
std::optional<std::string> UseWinePrefix(const std::filesystem::path& prefix);

// Whether WINEPREFIX names the one prefix to look in, as --prefix does.
bool WinePrefixGiven();

}  // namespace sof2
