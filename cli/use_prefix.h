// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace sof2 {

// Sets WINEPREFIX, which every later look at the places and at Windows paths
// takes; false where there are no Wine prefixes.
bool UseWinePrefix(const std::filesystem::path& prefix);

}  // namespace sof2
