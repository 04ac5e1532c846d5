// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <memory>

#include "platform/file_system.h"
#include "wine/cached_reg_file.h"
#include "wine/registry_wine.h"

namespace sof2::test {

// A prefix's registry over its system.reg, written values going to ownFile,
// as the program makes one for each prefix it finds.
inline std::unique_ptr<Registry> PrefixRegistry(FileSystem& files, const std::filesystem::path& prefix,
                                                const std::filesystem::path& ownFile) {
    auto system = std::make_shared<CachedRegFile>(files, prefix / "system.reg");
    return MakeWineRegistry([system]() -> const WineRegistryText& { return system->Current(); },
                            std::make_shared<CachedRegFile>(files, ownFile), prefix);
}

}  // namespace sof2::test
