// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "support/temp_folder.h"

namespace sof2::test {

inline constexpr char kWhereTheyAre[] =
    "SOF2_WINE_TEST_FOLDER names the build folder, where fill-wine-prefix filled it-prefix and it-home";

// An unset variable gives an empty path, since building a path from a null pointer is undefined.
// Callers test it with empty().
inline std::filesystem::path WineTestFolder() {
    const char* folder = std::getenv("SOF2_WINE_TEST_FOLDER");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

// SetUp finds the prefix through the environment, and a case then reads it through prefix while
// keeping its own values in ownFile, outside the prefix.
class RealWinePrefixTest : public ::testing::Test {
protected:
    std::filesystem::path prefix;
    TempFolder own;
    // Members are initialised in the order declared, so own must stay above this line.
    std::filesystem::path ownFile = own / "registry.reg";

    void SetUp() override {
        // A failed assertion here leaves SetUp at once, and the test body does not run.
        ASSERT_FALSE(WineTestFolder().empty()) << kWhereTheyAre;
        prefix = WineTestFolder() / "it-prefix";
        ASSERT_TRUE(std::filesystem::is_regular_file(prefix / "system.reg")) << prefix;
    }

    // Every file at the top of the prefix, the registry files among them.
    std::map<std::filesystem::path, std::string> TopFiles() const {
        // Keyed by bare file name; subfolders are not entered.
        std::map<std::filesystem::path, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(prefix))
            if (entry.is_regular_file()) files[entry.path().filename()] = ReadBytes(entry.path());
        return files;
    }
};

}  // namespace sof2::test
