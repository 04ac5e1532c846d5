// SPDX-License-Identifier: MIT
#include "cli/use_prefix.h"

namespace sof2 {

bool UseWinePrefix(const std::filesystem::path&) { return false; }

}  // namespace sof2
