// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/registry.h"
#include "wine/cached_reg_file.h"

namespace sof2 {

// The keys of a Wine prefix as the game's 32-bit installer sees them.
using PrefixKeys = std::function<const WineRegistryText&()>;

// A Wine prefix's registry over prefixKeys, which is never written. Written
// values go to the program's own file instead, under root (each prefix keeps
// its own record there, by where root leads: resolved, when the caller has
// resolved it already), and are read before those of the prefix.
std::unique_ptr<Registry> MakeWineRegistry(PrefixKeys prefixKeys, std::shared_ptr<CachedRegFile> ownFile,
                                           const std::filesystem::path& root,
                                           const std::optional<std::filesystem::path>& resolved = std::nullopt);

// <own config folder>/registry.reg, where the program keeps its records.
std::filesystem::path OwnRecordFile();

}  // namespace sof2
