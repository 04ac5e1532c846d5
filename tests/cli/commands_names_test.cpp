// SPDX-License-Identifier: MIT
// The command line's favourite names and the keys that change the name in
// the running game: their words and exit statuses, and what the game makes
// of the files they write, read off the model of its console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/commands.h"
#include "names/favourite_files.h"
#include "names/take_now.h"
#include "support/game_console.h"
#include "support/temp_folder.h"
#include "support/test_command_host.h"

namespace sof2 {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// Runs the commands on a real config file in a temporary folder, with the list of favourites kept
// in a folder beside it. A test gives its commands through Run, and may then start the model of
// the game's console on the same folder to see which name the written files lead to. Config,
// favourites and host are shared by all runs of one test, so the numbers given to names carry on
// from one command to the next.
class NameCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(configFile, "seta name \"Old\"\r\n");
        // The host holds only a pointer; the list is the fixture's own member and lasts as long as
        // the host does.
        host.favourites = &favourites;
    }
    test::CommandOutcome Run(const std::vector<std::string>& words) { return test::RunOnFile(host, words, configFile); }
    // Call it once the commands have written their files: the game starts on the folder as it is
    // at that moment.
    test::GameConsole Started() {
        test::GameConsole game(SystemFiles(), folder.path());
        game.Start();
        return game;
    }

    // Must stay the first member. The config's path and the favourites' folder are made from it,
    // and as members go in reverse order, it is removed after them.
    test::TempFolder folder;
    fs::path configFile = folder / "sof2mp.cfg";
    test::TestCommandHost host;
    FavouriteNames favourites{SystemFiles(), folder / "own"};
};

TEST_F(NameCommandsTest, FavouritesAreKeptListedMovedAndRemovedByNumber) {
    EXPECT_EQ(Run({"add-name", "^1Clan^7Me"}).out, "kept as favourite name 1, ^1Clan^7Me\n");
    EXPECT_EQ(Run({"add-name", "Me\x01"}).status, kDone);
    EXPECT_EQ(Run({"add-name", "Third"}).status, kDone);
    // The first argument is the name's number, the second a place in the list. Number 3 goes to
    // the first place and is still number 3.
    const auto moved = Run({"move-name", "3", "1"});
    EXPECT_EQ(moved.status, kDone);
    EXPECT_EQ(moved.out, "favourite name 3, Third, is 1 in the list now\n");
    // Number 2 is still the name with the symbol, although the move has put it third in the list.
    EXPECT_EQ(Run({"name-key", "2", "F6"}).status, kDone);
    const auto listed = Run({"names"});
    EXPECT_EQ(listed.status, kDone);
    EXPECT_EQ(listed.out, "3\tThird\t\n1\t^1Clan^7Me\t\n2\tMe\\x01\tF6\n") << "the game's symbols shown as escapes";
    const auto removed = Run({"remove-name", "1"});
    EXPECT_EQ(removed.out, "favourite name 1, ^1Clan^7Me, is no longer kept\n");
    // The names left over are not renumbered, so a number that a script has noted still means the
    // same name.
    EXPECT_EQ(Run({"names"}).out, "3\tThird\t\n2\tMe\\x01\tF6\n");
}

TEST_F(NameCommandsTest, WhatCannotBeDoneIsRefusedWithTheStatusOfItsKind) {
    // Number 1 exists, so the cases below that use it fail for their place or key and not for the
    // number.
    Run({"add-name", "A"});
    const std::string before = ReadBytes(configFile);
    // An empty err means that the words are not compared, only the status and the untouched file.
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"add-name", "a\"quit"}, kUsage, ""},
        {{"remove-name", "7"}, kUsage, "sof2name: no favourite name numbered 7 is kept. Nothing was written.\n"},
        {{"remove-name", "x"},
         kUsage,
         "sof2name: 'x' is not the number of a favourite name (sof2name names lists them). Nothing was written.\n"},
        {{"move-name", "1", "0"},
         kUsage,
         "sof2name: '0' is not a place in the list, counted from 1. Nothing was written.\n"},
        {{"name-key", "1", "KP5"}, kUsage, ""},
        {{"take-key", "NOPE"}, kUsage, ""},
        {{"names-key", "F 1"}, kUsage, ""},
        {{"name-key", "9", "F6"}, kUsage, "sof2name: no favourite name numbered 9 is kept. Nothing was written.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[0] + " " + c.words[1]);
        const auto outcome = Run(c.words);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, "");
        if (!c.err.empty()) {
            EXPECT_EQ(outcome.err, c.err);
        }
        EXPECT_EQ(ReadBytes(configFile), before);
    }
    // KP5 is refused in the table above too; here it is the hint at the right spelling that
    // counts.
    EXPECT_NE(Run({"take-key", "KP5"}).err.find("did you mean KP_5?"), std::string::npos);
}

TEST_F(NameCommandsTest, KeysAreRefusedWhileTheGameRunsOrWhereTheyAreBoundAsABindIs) {
    Run({"add-name", "A"});
    WriteBytes(configFile, "seta name \"Old\"\r\nbind F9 \"say hi\"\r\n");
    const std::string before = ReadBytes(configFile);
    const auto bound = Run({"take-key", "F9"});
    EXPECT_EQ(bound.status, kRefused);
    EXPECT_EQ(bound.err,
              "sof2name: F9 is bound already, by 1 line of the file: bind F9 \"say hi\". Nothing was written; "
              "--replace replaces every line that binds it.\n");
    host.running = true;
    // F8 is bound by no line, so the running game alone is the reason for this refusal.
    EXPECT_EQ(Run({"names-key", "F8"}).status, kRefused);
    EXPECT_EQ(ReadBytes(configFile), before);
    host.running = false;
    // The same key as refused above, with the game no longer running: --replace is all it takes.
    const auto replaced = Run({"take-key", "F9", "--replace"});
    EXPECT_EQ(replaced.status, kDone);
    EXPECT_EQ(replaced.out,
              "F9 now takes the name set here into the running game, as exec sof2name typed in its console does.\n");
}

// What a script sets up, the game does: the name set last on one key, each
// favourite on its own, and one key through them all.
TEST_F(NameCommandsTest, TheGameTakesTheNamesTheCommandsPutOnKeys) {
    Run({"add-name", "^1One"});
    Run({"add-name", "^2Two"});
    EXPECT_EQ(Run({"take-key", "F9"}).status, kDone);
    EXPECT_EQ(Run({"name-key", "2", "F6"}).status, kDone);
    const auto inTurn = Run({"names-key", "F8"});
    EXPECT_EQ(inTurn.out, "F8 now steps through the 2 favourite names in the game, in their order.\n");
    // From here on the game counts as running. The keys had to be set before, as they would now be
    // refused without --force.
    host.running = true;
    const auto set = Run({"set-name", "^3Three", "--force"});
    // F9 is named because take-key bound it above; the exec command does the same without a key.
    EXPECT_EQ(set.out,
              "multiplayer name set to ^3Three\n\nThe name can be taken into the running game now: press F9 "
              "there, or type exec sof2name in its console.\n");

    test::GameConsole game = Started();
    EXPECT_EQ(game.Name(), "^3Three");
    // F6 takes favourite 2 and also sets what F8 does next. Two is the last in the list, so F8
    // goes round to One.
    game.Press("F6");
    EXPECT_EQ(game.Name(), "^2Two");
    game.Press("F8");
    EXPECT_EQ(game.Name(), "^1One");
    // F9 goes back to the name set last, whatever the favourites' keys did in between.
    game.Press("F9");
    EXPECT_EQ(game.Name(), "^3Three");
    EXPECT_EQ(ReadBytes(TakeNowFile(configFile)), "seta name \"^3Three\"\r\n");
    EXPECT_EQ(ReadBytes(FavouriteFile(configFile, 2)),
              "seta name \"^2Two\"\r\nseta sof2name_next \"exec sof2name/1\"\r\n");
}

}  // namespace
}  // namespace sof2
