// SPDX-License-Identifier: MIT
// The tests' model of the game's console, against what is known of how the
// game runs text, so that what the program's files make the game do is
// read off a model that is right about the cases that matter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_console.h"
#include "support/memory_files.h"

namespace sof2 {
namespace {

const std::filesystem::path kFolder = "mp";

TEST(GameConsole, RunsTextAsTheGameDoes) {
    test::MemoryFiles files;
    files.files[kFolder / "sof2mp.cfg"] =
        "seta name \"a;b\"\r\nbind F5 \"say hi; quit\"\r\nbind NOPE \"x\"\r\nset n1 \"exec one; set next vstr n2\"\r\n"
        "// seta comment \"x\"\r\nseta after \"y\" // a comment\r\n";
    files.files[kFolder / "one.cfg"] = "seta name One\r\n";
    test::GameConsole game(files, kFolder);
    game.Start();
    EXPECT_EQ(game.Name(), "a;b") << "a ';' inside quotes is no end";
    EXPECT_EQ(game.Bound("f5"), "say hi; quit");
    EXPECT_FALSE(game.Bound("NOPE"));
    EXPECT_EQ(game.printed, std::vector<std::string>{"\"NOPE\" isn't a valid key"});
    EXPECT_EQ(game.Setting("after"), "y");
    EXPECT_FALSE(game.Setting("comment"));

    // A key runs what it binds, split at the ';': the quit runs too.
    game.Press("F5");
    EXPECT_EQ(game.said, std::vector<std::string>{"hi"});
    EXPECT_EQ(game.ran.back(), "quit");

    // vstr runs a setting as commands; exec a file of the folder, .cfg added.
    game.Run("vstr n1");
    EXPECT_EQ(game.Name(), "One");
    EXPECT_EQ(game.Setting("next"), "vstr n2");
    game.Run("exec missing");
    EXPECT_EQ(game.printed.back(), "couldn't exec missing");
}

// The 1,024th byte of a command is dropped and the rest runs as the next.
TEST(GameConsole, ACommandLongerThanTheGameTakesRunsItsTailAsAnother) {
    test::MemoryFiles files;
    // "bind F5 \"say " is 13 bytes: 1,010 x fill the command, the next is dropped.
    const std::string message = std::string(1011, 'x') + "quit";
    files.files[kFolder / "sof2mp.cfg"] = "bind F5 \"say " + message + "\"\r\n";
    test::GameConsole game(files, kFolder);
    game.Start();
    EXPECT_EQ(game.ran, (std::vector<std::string>{"exec", "bind", "quit"}));
}

TEST(GameConsole, TheRewriteKeepsBindsAndArchivedSettingsOnly) {
    test::MemoryFiles files;
    files.files[kFolder / "sof2mp.cfg"] = "seta name \"Me\"\r\nset temporary 1\r\nbind F6 \"exec x\"\r\n";
    test::GameConsole game(files, kFolder);
    game.Start();
    EXPECT_EQ(game.Rewritten(), "unbindall\nbind f6 \"exec x\"\nseta name \"Me\"\n");
}

}  // namespace
}  // namespace sof2
