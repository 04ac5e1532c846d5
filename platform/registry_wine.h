// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <memory>

#include "platform/registry.h"

namespace sof2 {

// The registry of the Wine prefix, read from <prefix>/system.reg, which is
// never written. Written values go to ownFile instead, kept apart for each
// prefix, and are read before those of the prefix.
std::unique_ptr<Registry> MakeWineRegistry(const std::filesystem::path& prefix, const std::filesystem::path& ownFile);

}  // namespace sof2
