// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "operations/file_reports.h"
#include "support/config_file_test.h"

namespace sof2::test {

// Counts what lies directly in the folder, a subfolder as one entry; a folder that is missing
// throws instead of giving 0.
inline std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

using LineStoreTest = ConfigFileTest;

}  // namespace sof2::test
