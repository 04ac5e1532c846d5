/*
 * Gives each test its own temporary folder, a config path inside it and dialogs whose messages the
 * test can read back.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "config/line_store.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace sof2::test {

inline std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

class LineStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedDialogs dialogs;
    // Built from folder, so it must stay declared after it.
    std::filesystem::path cfg = folder / "sof2mp.cfg";
};

}  // namespace sof2::test
