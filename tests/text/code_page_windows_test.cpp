// SPDX-License-Identifier: MIT
// The name's bytes under the system's code page; ctest runs these again in
// the locales that give 1251 and 65001 (in-locale).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "forms/window_controller.h"
#include "launchers/game_places.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "text/ansi_lower.h"
#include "text/code_page.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

struct SystemCase {
    UINT systemCodePage;
    unsigned gameCodePage;
    std::string typed;    // UTF-8, as the name box gives it
    std::string written;  // the name's bytes in the file
    std::string capitals;
    std::string smalls;      // the capitals' bytes in lower case
    std::string foreign;     // a name with a character the game's code page lacks
    char32_t lacked;         // that character
    std::string lackedSaid;  // as a refusal names it
};

// With UTF-8 as the system's code page the game's bytes are Windows-1252's.
const SystemCase kCases[] = {
    {1252, 1252, "Caf\u00E9 \u20AC", "Caf\xE9 \x80", "\xC9\xA8\x80", "\xE9\xA8\x80", "Caf\u00E9 \u0416", U'\u0416',
     "\"\u0416\" (U+0416)"},
    {65001, 1252, "Caf\u00E9 \u20AC", "Caf\xE9 \x80", "\xC9\xA8\x80", "\xE9\xA8\x80", "Caf\u00E9 \u0416", U'\u0416',
     "\"\u0416\" (U+0416)"},
    {1251, 1251, "\u0416\u0435\u043D\u044F \u20AC", "\xC6\xE5\xED\xFF \x88", "\xC9\xA8\x80", "\xE9\xB8\x90",
     "\u0416\u0435\u043D\u044F \u00E9", U'\u00E9', "\"\u00E9\" (U+00E9)"},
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

TEST_F(SystemCodePage, TheExactConversionNeverGuesses) {
    const auto exact = Utf8ToAnsiExact(system->typed);
    EXPECT_TRUE(exact.ok());
    EXPECT_EQ(exact.bytes, system->written);
    const auto foreign = Utf8ToAnsiExact(system->foreign);
    EXPECT_FALSE(foreign.ok());
    EXPECT_EQ(foreign.missing, system->lacked);
    EXPECT_TRUE(foreign.bytes.empty());
    EXPECT_TRUE(Utf8ToAnsiExact("\xC0\x80").malformed) << "an overlong NUL";

    // Windows' best fit would give 'A' for these, its default character '?'.
    for (const char32_t c : {U'\u0100', U'\uFF21', U'\u2200', U'\U0001F600', system->lacked}) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_EQ(CharToAnsi(c), std::nullopt);
    }
    EXPECT_EQ(CharToAnsi(U'?'), '?');
    EXPECT_EQ(CharToAnsi(U'\u20AC'), system->written.back()) << "the euro sign";
}

}  // namespace
}  // namespace sof2
