// SPDX-License-Identifier: MIT
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_check.h"

namespace sof2::fuzz {

// One folder for the whole run, removed at its end. Point TMPDIR at a memory
// file system, or every save waits for the disk.
inline const std::filesystem::path& Folder() {
    // Never destroyed, so that the clean-up at exit still finds it.
    static const auto* folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "sof2fuzz-XXXXXX").string();
        Require(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
        return new std::filesystem::path(pattern);
    }();
    static const bool cleanUp = std::atexit([] {
                                    std::error_code ec;
                                    std::filesystem::remove_all(*folder, ec);
                                }) == 0;
    (void)cleanUp;
    return *folder;
}

}  // namespace sof2::fuzz
