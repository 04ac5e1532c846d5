// SPDX-License-Identifier: MIT
// A name typed into main's box and set through "set mp name" under the
// system's code page; ctest runs these again in the locales that give 1251
// and 65001 (in-locale).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "forms/window_controller.h"
#include "launchers/game_places.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/system_code_page.h"
#include "support/temp_folder.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

using test::SystemCodePage;

// Typed into the name box and set through main's "set mp name".
std::vector<std::string> SetThroughMain(const test::TempFolder& folder, const std::string& typed) {
    test::RecordingShell shell;
    test::ScriptedDialogs dialogs;
    WindowController program{shell, dialogs};
    shell.program = &program;
    program.UseInstallation(WideToUtf8(folder.path().wstring()), SystemNativePath);
    shell.SetNameBoxText(typed);
    for (const auto& control : program.layout(WindowId::Main).controls)
        if (control.action == Action::SetMpName) program.RunAction(WindowId::Main, control);
    return dialogs.transcript;
}

TEST_F(SystemCodePage, ATypedNameIsWrittenInTheGameCodePage) {
    test::TempFolder folder;
    test::WriteBytes(folder / "sof2mp.cfg", "seta name \"Old\"\r\n");
    const auto said = SetThroughMain(folder, system->typed);
    EXPECT_EQ(test::ReadBytes(folder / "sof2mp.cfg"), "seta name \"" + system->written + "\"\r\n");
    EXPECT_EQ(said, std::vector<std::string>{"message: multiplayer name set to " + system->typed});
}

// A character the game's code page lacks is refused by name, never written
// as '?' or as a look-alike.
TEST_F(SystemCodePage, ANameWithACharacterTheCodePageLacksIsRefused) {
    test::TempFolder folder;
    test::WriteBytes(folder / "sof2mp.cfg", "seta name \"Old\"\r\n");
    const auto said = SetThroughMain(folder, system->foreign);
    EXPECT_EQ(test::ReadBytes(folder / "sof2mp.cfg"), "seta name \"Old\"\r\n");
    EXPECT_EQ(said,
              std::vector<std::string>{"message: error: the name was not set\r\n\r\nThe name holds " +
                                       system->lackedSaid + ", which the game's code page, Windows-" +
                                       std::to_string(system->gameCodePage) + ", lacks.\r\n\r\nNothing was written."});
}

}  // namespace
}  // namespace sof2
