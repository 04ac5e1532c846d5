// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "forms/window_controller.h"
#include "support/memory_files.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace sof2::test {

// The windows without a toolkit on one config file in memory, with a history
// in the test's folder whose clock stands at 0; the game runs while running
// says so.
class ProgramOnAFile : public ::testing::Test {
protected:
    inline static const std::filesystem::path kFile = std::filesystem::path("game") / "sof2mp.cfg";

    TempFolder folder;
    MemoryFiles files;
    FakeElevation elevation;
    RecordingShell shell;
    ScriptedDialogs dialogs;
    bool running = false;
    WindowController program{shell, dialogs, [this] { return running; }, FileAccess{files, elevation},
                             ChangeHistory(files, folder / "state", [] { return std::int64_t{0}; })};

    // The file holds lines when the test starts.
    void Holding(const std::string& lines) {
        shell.program = &program;
        program.UseInstallation("C:\\Games\\SOF2\\base\\mp", [](const std::string&) { return kFile; });
        files.files[kFile] = lines;
    }

    void Press(const std::string& name) {
        for (const auto& control : program.layout(WindowId::Main).controls)
            if (control.name == name) return program.RunAction(WindowId::Main, control);
        ADD_FAILURE() << "no control " << name;
    }
};

}  // namespace sof2::test
