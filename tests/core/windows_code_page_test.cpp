// SPDX-License-Identifier: MIT
// The name's bytes under the system's code page; ctest runs these again in
// the locales that give 1251 and 65001 (in-locale).
#include <gtest/gtest.h>
#include <windows.h>

#include "forms/program.h"
#include "launchers/game_places.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "text/ansi_lower.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

struct SystemCase {
    UINT systemCodePage;
    unsigned gameCodePage;
    std::string typed;    // UTF-8, as the name box gives it
    std::string written;  // the name's bytes in the file
    std::string capitals;
    std::string smalls;  // the capitals' bytes in lower case
};

// With UTF-8 as the system's code page the game's bytes are Windows-1252's.
const SystemCase kCases[] = {
    {1252, 1252, "Caf\u00E9 \u0416", "Caf\xE9 ?", "\xC9\xA8\x80", "\xE9\xA8\x80"},
    {65001, 1252, "Caf\u00E9 \u0416", "Caf\xE9 ?", "\xC9\xA8\x80", "\xE9\xA8\x80"},
    {1251, 1251, "\u0416\u0435\u043D\u044F \u00E9", "\xC6\xE5\xED\xFF ?", "\xC9\xA8\x80", "\xE9\xB8\x90"},
};

const SystemCase* ThisSystem() {
    for (const auto& c : kCases)
        if (c.systemCodePage == GetACP()) return &c;
    return nullptr;
}

class SystemCodePage : public ::testing::Test {
protected:
    void SetUp() override {
        system = ThisSystem();
        if (!system) GTEST_SKIP() << "no case for the system code page " << GetACP();
    }
    const SystemCase* system = nullptr;
};

TEST_F(SystemCodePage, TheGameCodePageIsASingleByteOne) {
    EXPECT_EQ(GameCodePage(), system->gameCodePage);
    EXPECT_EQ(LowerAnsi(system->capitals), system->smalls);
}

// Typed into the name box and set through main's "set mp name".
TEST_F(SystemCodePage, ATypedNameIsWrittenInTheGameCodePage) {
    test::TempFolder folder;
    test::WriteBytes(folder / "sof2mp.cfg", "seta name \"Old\"\r\n");
    test::RecordingShell shell;
    test::ScriptedDialogs dialogs;
    Program program{shell, dialogs};
    shell.program = &program;
    program.UseInstallation(WideToUtf8(folder.path().wstring()), SystemNativePath);
    shell.SetNameBoxText(system->typed);
    for (const auto& control : program.layout(WindowId::Main).controls)
        if (control.action == Action::SetMpName) program.Run(WindowId::Main, control);

    EXPECT_EQ(test::ReadBytes(folder / "sof2mp.cfg"), "seta name \"" + system->written + "\"\r\n");
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_TRUE(dialogs.transcript[0].starts_with("message: multiplayer name set to ")) << dialogs.transcript[0];
}

}  // namespace
}  // namespace sof2
