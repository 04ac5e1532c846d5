// SPDX-License-Identifier: MIT
// The name reaching the running game, read off the model of its console: the
// key that takes the name set last, the favourites' keys, the key that steps
// through them, and the game's own rewrite of the file keeping them all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/favourite_files.h"
#include "names/favourite_verbs.h"
#include "names/name_keys.h"
#include "names/set_mp_name.h"
#include "names/take_now.h"
#include "support/game_console.h"
#include "support/verbs_on_a_file.h"

namespace sof2 {
namespace {

// Runs the verbs that set names and bind keys on a config in memory, then lets the console model
// read the result and press the keys. A test writes through the verbs, starts a game on the folder
// with Started, presses keys and looks at the name; some put the game's rewrite back as the config
// and start once more. The verbs and the console share the same files, so a file written after the
// start is found by a later key press. The running flag tells the verbs whether a game is open;
// the console model does not set it.
class NameKeysTest : public test::VerbsOnAFile {
protected:
    NameKeysTest() : VerbsOnAFile("seta name \"Old\"\r\nbind TAB \"+scores\"\r\n") {}

    // A failed check does not end the test; it prints the first note, or the reason where there is
    // no note.
    void Done(const Outcome& outcome) {
        EXPECT_EQ(outcome.status, Outcome::Status::Done)
            << (outcome.notes.said.empty() ? outcome.why : outcome.notes.said[0]);
    }
    // A new favourite goes to the end of the list, so the last entry holds the number just given.
    std::uint64_t Keep(const std::string& name) {
        const auto kept = AddFavourite(name, List());
        Done(kept);
        return favourites.List().back().id;
    }
    // The game started on the file as it is now.
    test::GameConsole Started() {
        // The console gets the whole folder and not the config alone, because the binds exec other
        // files beside it.
        test::GameConsole game(files, kFile.parent_path());
        game.Start();
        return game;
    }
};

TEST_F(NameKeysTest, OnePressOfTheChosenKeyTakesTheNameSetWhileTheGameRuns) {
    Done(TakeKey({.key = "F9"}, {}, Context()));
    test::GameConsole game = Started();
    EXPECT_EQ(game.Name(), "Old");

    // Set while the game runs, written once it has quit: the key takes it now.
    running = true;
    // The answer Not refuses the write while a game runs; Now, further down, lets it through.
    // Either way the open game still says Old, since it read its config at the start and takes the
    // new name only at the key press.
    const auto set = SetName({.name = "^1New^7 One"}, {.besideTheGame = BesideTheGame::Not}, Context());
    EXPECT_EQ(set.reason, Outcome::Reason::GameRuns);
    EXPECT_EQ(game.Name(), "Old");
    Done(SetName({.name = "^1New^7 One"}, {.besideTheGame = BesideTheGame::Now}, Context()));
    ASSERT_EQ(SetName({.name = "^1New^7 One"}, {.besideTheGame = BesideTheGame::Now}, Context()).confirmations.size(),
              1u);
    game.Press("F9");
    EXPECT_EQ(game.Name(), "^1New^7 One");

    // The game's own rewrite keeps the key and the name.
    files.files[kFile] = game.Rewritten();
    test::GameConsole next = Started();
    EXPECT_EQ(next.Name(), "^1New^7 One");
    // The name alone could have come back from the config's seta line; the bind must have survived
    // the rewrite too, or the next change of name would have no key.
    EXPECT_EQ(next.Bound("F9"), kTakeNowCommand);
}

TEST_F(NameKeysTest, TheMessageAfterSettingANameSaysWhichKeyTakesItNow) {
    running = true;
    // No key is bound to the command yet, so the message can offer only the console; after TakeKey
    // the same message names F9 first.
    const auto withoutKey = SetName({.name = "New"}, {.besideTheGame = BesideTheGame::Now}, Context());
    ASSERT_EQ(withoutKey.confirmations.size(), 1u);
    EXPECT_EQ(withoutKey.confirmations[0],
              "multiplayer name set to New\r\n\r\nThe name can be taken into the running game now: type exec "
              "sof2name in its console, or choose a key that takes it.");
    Done(TakeKey({.key = "F9"}, {.besideTheGame = BesideTheGame::Now}, Context()));
    const auto withKey = SetName({.name = "Newer"}, {.besideTheGame = BesideTheGame::Now}, Context());
    ASSERT_EQ(withKey.confirmations.size(), 1u);
    EXPECT_EQ(withKey.confirmations[0],
              "multiplayer name set to Newer\r\n\r\nThe name can be taken into the running game now: press F9 there, "
              "or type exec sof2name in its console.");
    // With no game open the confirmation is the bare sentence, and no answer about the running
    // game is needed.
    running = false;
    const auto quit = SetName({.name = "Last"}, {}, Context());
    EXPECT_EQ(quit.confirmations, std::vector<std::string>{"multiplayer name set to Last"}) << "no game to take it";
}

TEST_F(NameKeysTest, AKeyChosenAgainTakesThePlaceOfTheOneBefore) {
    // This line holds the program's command and something more, so it counts as the player's.
    // Choosing F11 after F9 removes the plain F9 line and leaves F10 as it was.
    files.files[kFile] += "bind F10 \"exec sof2name; say mine\"\r\n";
    Done(TakeKey({.key = "F9"}, {}, Context()));
    Done(TakeKey({.key = "F11"}, {}, Context()));
    EXPECT_EQ(files.files[kFile],
              "seta name \"Old\"\r\nbind TAB \"+scores\"\r\nbind F10 \"exec sof2name; say mine\"\r\n"
              "bind F11 \"exec sof2name\"\r\n")
        << "a line of the player's is kept";
}

TEST_F(NameKeysTest, EachFavouriteOnItsKeyAndOneKeyStepsThroughAllAndBack) {
    const auto clan = Keep("^1Clan^7Me");
    const auto plain = Keep("Me");
    const auto third = Keep("^3Third");
    Done(PutFavouriteOnKey({.id = plain, .key = "F6"}, favourites, {}, Context()));
    Done(InTurnKey({.key = "F8"}, favourites, {}, Context()));
    test::GameConsole game = Started();
    EXPECT_EQ(game.Name(), "Old");
    game.Press("F6");
    EXPECT_EQ(game.Name(), "Me");

    // The round goes on from the name taken last: through all, and back.
    std::vector<std::string> names;
    // Four presses for three names, to see the wrap. F6 set Me, the second in the list, so the
    // round goes on with the third, then the first, the second and the third again: taking a
    // favourite by its own key moves the round as well.
    for (int press = 0; press < 4; ++press) {
        game.Press("F8");
        names.push_back(game.Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"^3Third", "^1Clan^7Me", "Me", "^3Third"}));

    // The game's rewrite keeps the keys, the name and where the round is.
    files.files[kFile] = game.Rewritten();
    test::GameConsole next = Started();
    EXPECT_EQ(next.Name(), "^3Third");
    next.Press("F8");
    EXPECT_EQ(next.Name(), "^1Clan^7Me");
    EXPECT_EQ(next.Bound("F6"), FavouriteCommand(plain));
    // The setting holds the command for the next name and not for the present one: after
    // ^1Clan^7Me, the first, it points at Me, the second.
    EXPECT_EQ(next.Setting(kInTurnSetting), FavouriteCommand(plain));
    EXPECT_NE(clan, third);
}

TEST_F(NameKeysTest, TheRoundFollowsTheListAsItChanges) {
    const auto a = Keep("A");
    const auto b = Keep("B");
    const auto c = Keep("C");
    Done(InTurnKey({.key = "F8"}, favourites, {}, Context()));
    // The list goes from A, B, C to C, A, B and, with B removed, to C, A. A's successor was B when
    // the key was bound and has to be C now, so the list verbs must bring the round up to date
    // without the key being bound again.
    Done(MoveFavourite(c, 1, List()));
    Done(RemoveFavourite(b, List()));
    test::GameConsole game = Started();
    std::vector<std::string> names;
    for (int press = 0; press < 3; ++press) {
        game.Press("F8");
        names.push_back(game.Name());
    }
    // The setting that starts the round was written with the key: at A.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "A"}));
    // A removed favourite's file keeps its name, for a key that takes it.
    EXPECT_EQ(NameInFavouriteFile(kFile, b, files), "B");
    (void)a;
}

// However hostile a name, the game runs nothing but what sets it: no quote
// or line end reaches a file, and a ';' or '//' inside the quotes is text.
TEST_F(NameKeysTest, NoNameMakesTheGameRunAnythingButTheName) {
    // The long name comes close to the limit without reaching it: in a seta name line, 11 bytes
    // before it, 1,005 of name and the closing quote make 1,017, and a command holds 1,023. Were
    // it cut, the quit at its end could run as a command of its own.
    const std::vector<std::string> hostile = {
        "a;quit", "x // y", "$name", "^1;bind F9 quit", std::string(1000, 'n') + ";quit", "\x01\x1F^^;"};
    Done(TakeKey({.key = "F9"}, {}, Context()));
    for (const auto& name : hostile) {
        SCOPED_TRACE(name);
        const auto id = Keep(name);
        // F6 is still bound from the name before, so from the second round on the verb would ask
        // without this answer.
        Done(PutFavouriteOnKey({.id = id, .key = "F6"}, favourites, {.replaceBound = ReplaceAnswer{.replace = true}},
                               Context()));
        Done(SetName({.name = name}, {}, Context()));
        test::GameConsole game = Started();
        EXPECT_EQ(game.Name(), name);
        game.Press("F9");
        game.Press("F6");
        EXPECT_EQ(game.Name(), name);
        // The model notes each command it ran, so a name that broke out of its quotes would show
        // here as quit or another word.
        for (const auto& command : game.ran) {
            EXPECT_TRUE(command == "exec" || command == "seta" || command == "bind") << command;
        }
    }
    // A quote would end the quoted text, a line end would end the command, and 1,023 bytes leave
    // no room for the seta around them. Both ways of storing a name must refuse them.
    for (const std::string& refused : std::vector<std::string>{"a\"quit", "a\nquit", std::string(1023, 'n')}) {
        EXPECT_EQ(AddFavourite(refused, List()).reason, Outcome::Reason::Unwritable);
        EXPECT_EQ(SetName({.name = refused}, {}, Context()).reason, Outcome::Reason::Unwritable);
    }
}

TEST_F(NameKeysTest, AKeyTheGameDoesNotKnowIsRefusedBeforeAnyWrite) {
    // A favourite that exists, so that the refusal below can only be about the key.
    const auto id = Keep("A");
    const std::string before = files.files[kFile];
    for (const auto* key : {"KP5", "NOPE", "F 1"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(TakeKey({.key = key}, {}, Context()).reason, Outcome::Reason::Unwritable);
        EXPECT_EQ(PutFavouriteOnKey({.id = id, .key = key}, favourites, {}, Context()).reason,
                  Outcome::Reason::Unwritable);
        EXPECT_EQ(InTurnKey({.key = key}, favourites, {}, Context()).reason, Outcome::Reason::Unwritable);
    }
    // The request is judged by itself, without file or list, and a near miss gets the right
    // spelling offered.
    EXPECT_EQ(RequestRefusal(TakeKeyRequest{.key = "KP5"})->why,
              "'KP5' is not a key: did you mean KP_5? A key is one "
              "character other than a blank, a double quote or a "
              "semicolon, or a key name the game knows, such as "
              "F1, KP_5 or MOUSE2 (the key-name reference lists "
              "them)");
    EXPECT_EQ(files.files[kFile], before);
}

TEST_F(NameKeysTest, AKeyBoundAlreadyIsReplacedOnlyAsAnswered) {
    files.files[kFile] += "bind F9 \"say hi\"\r\n";
    // Without an answer the verb asks, with a no it refuses and the old line stays, and only a yes
    // removes it.
    const auto asked = TakeKey({.key = "F9"}, {}, Context());
    EXPECT_EQ(asked.status, Outcome::Status::NeedsAnswer);
    EXPECT_EQ(TakeKey({.key = "F9"}, {.replaceBound = ReplaceAnswer{.replace = false}}, Context()).reason,
              Outcome::Reason::KeyBound);
    EXPECT_NE(files.files[kFile].find("say hi"), std::string::npos);
    Done(TakeKey({.key = "F9"}, {.replaceBound = ReplaceAnswer{.replace = true}}, Context()));
    EXPECT_EQ(files.files[kFile].find("say hi"), std::string::npos);
}

TEST_F(NameKeysTest, TheViewerListsTheKeysThatChangeTheName) {
    const auto id = Keep("^1Foo");
    Done(TakeKey({.key = "F9"}, {}, Context()));
    Done(PutFavouriteOnKey({.id = id, .key = "F6"}, favourites, {}, Context()));
    Done(InTurnKey({.key = "F8"}, favourites, {}, Context()));
    LineBuffer lines;
    lines.AppendText(files.files[kFile]);
    // The TAB line is passed over, as it does not change the name. A favourite's bind holds only a
    // command made from its number, so the name shown is looked up in the files.
    const auto keys = NameKeysIn(lines);
    EXPECT_EQ(NameKeyItems(keys, kFile, files),
              (std::vector<std::string>{"name set last bind: F9", "name: ^1Foo bind: F6", "names in turn bind: F8"}));
}

}  // namespace
}  // namespace sof2
