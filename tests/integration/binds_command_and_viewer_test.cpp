// SPDX-License-Identifier: MIT
// The command line's list of binds is the viewer's: the same items in the
// same order, for a terminal and for scripts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/commands.h"
#include "cli/visible_text.h"
#include "forms/window_controller.h"
#include "support/commands_on_a_game.h"
#include "support/game_running.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace sof2 {
namespace {

using test::WriteBytes;

constexpr char kConfigDir[] = "C:\\Games\\SOF2\\base\\mp";

using CommandsTest = test::CommandsOnAGame;

TEST_F(CommandsTest, BindsPrintsTheViewersItemsGlobalThenTeam) {
    WriteBytes(configFile,
               "bind F5 \"say_team gg\"\r\n"
               "bind F6 \"say essay\"\r\n"
               "bind F7 \"say go team\"\r\n"
               "bind F8 \"say_Team gg\"\r\n"
               "bind  F9 \"say hi\"\r\n"
               "echo say\r\n"
               "bind KP_* \"say ^1caf\xE9\x01\"\r\n"
               "seta name \"x\"\r\n");
    const auto outcome = Run({"binds"});

    test::RecordingShell shell;
    test::ScriptedDialogs dialogs;
    WindowController program(shell, dialogs, test::GameNotRunning);
    shell.program = &program;
    program.UseInstallation(kConfigDir, host.places[0].toNative);
    for (const auto& control : program.layout(WindowId::Main).controls)
        if (control.action == Action::ViewBinds) program.RunAction(WindowId::Main, control);
    // A terminal gets the game's symbols as escapes, the viewer as glyphs.
    std::string viewer;
    for (const auto& item : shell.global) viewer += VisibleText(item, false) + '\n';
    for (const auto& item : shell.team) viewer += VisibleText(item, false) + '\n';

    EXPECT_EQ(shell.global.size(), 6u);
    EXPECT_EQ(shell.team.size(), 2u);
    EXPECT_EQ(outcome.status, kDone);
    EXPECT_EQ(outcome.out, viewer);
    EXPECT_EQ(outcome.err, "");

    // For scripts: the same items, each as its kind, key and message.
    const auto tsv = Run({"binds", "--tsv"});
    EXPECT_EQ(tsv.status, kDone);
    std::string joinedAgain;
    std::istringstream lines(tsv.out);
    for (std::string line; std::getline(lines, line);) {
        const auto tab = line.find('\t');
        const auto secondTab = line.find('\t', tab + 1);
        ASSERT_NE(secondTab, std::string::npos) << line;
        joinedAgain += line.substr(0, tab) + ": " + line.substr(secondTab + 1) +
                       " bind: " + line.substr(tab + 1, secondTab - tab - 1) + '\n';
    }
    EXPECT_EQ(joinedAgain, viewer);
}

}  // namespace
}  // namespace sof2
