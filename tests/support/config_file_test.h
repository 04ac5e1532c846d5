// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "operations/notes.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace sof2::test {

// A ConfigFile path in a fresh folder, and the scripted boxes an operation
// on it may open.
class ConfigFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedDialogs dialogs;
    // What a read or a write told along the way.
    Notes notes;
    std::filesystem::path cfg = folder / "sof2mp.cfg";
};

}  // namespace sof2::test
