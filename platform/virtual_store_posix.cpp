// SPDX-License-Identifier: MIT
#include "platform/virtual_store.h"

namespace sof2 {

// Wine writes where it is told; there is no copy to look for.
std::optional<std::filesystem::path> VirtualStoreCopy(const std::string&) { return std::nullopt; }

}  // namespace sof2
