// SPDX-License-Identifier: MIT
// The favourite names' window, from main's menu and F7: names kept from the
// name box, taken back into it, moved and removed, put on keys; the viewer
// lists the keys that change the name and removes them as it removes
// messages; main's menu chooses the key that takes the name set last.
#include <gtest/gtest.h>

#include <algorithm>

#include "forms/focus.h"
#include "forms/window_layouts.h"
#include "names/favourite_files.h"
#include "support/caption.h"
#include "support/game_console.h"
#include "support/program_on_a_file.h"

namespace sof2 {
namespace {

// Drives the favourites through the program's own keys and buttons, with the shell and the dialogs
// played by test doubles. Answers must be set before the action that uses them, and the transcript
// is cleared where only the next messages matter.
class FavouritesWindowTest : public test::ProgramOnAFile {
protected:
    void SetUp() override { Holding("seta name \"Old\"\r\n"); }

    // Runs a control's action by its name within one window. The window has to be given because
    // names repeat: both the favourites and the viewer have a "remove". A name that is not found
    // fails the test instead of passing silently.
    void In(WindowId window, const std::string& name) {
        for (const auto& control : program.layout(window).controls)
            if (control.name == name) return program.RunAction(window, control);
        ADD_FAILURE() << "no control " << name;
    }
    // The name goes into the name box first, as "keep" takes what stands there.
    void Keep(const std::string& name) {
        shell.nameBox = name;
        In(WindowId::Favourites, "keep");
    }
    std::string Shown() { return test::CaptionOf(program, kFavouriteShown); }
};

TEST_F(FavouritesWindowTest, F7AndMainsMenuOpenTheListAndEachNameIsKeptFromTheNameBox) {
    program.KeyPressed(WindowId::Main, Key::Favourites);
    EXPECT_TRUE(shell.IsShown(WindowId::Favourites));
    EXPECT_EQ(Shown(), kNoFavouritePicked);
    Keep("^1Clan^7Me");
    Keep("Other");
    // Each item is a number, three spaces and the name with its colour codes as typed.
    EXPECT_EQ(shell.favourites, (std::vector<std::string>{"1   ^1Clan^7Me", "2   Other"}));
    // Picks count from zero, so 1 is the second name.
    EXPECT_EQ(shell.pickedFavourite, 1u) << "the name kept last is picked";
    EXPECT_EQ(Shown(), "Other") << "drawn as the game draws it";

    // Hidden again first, or the check after the menu would pass on the window that F7 opened.
    shell.Hide(WindowId::Favourites);
    // Menu picks count from zero too, so this is the fourth entry.
    shell.menuPick = 3;
    program.KeyPressed(WindowId::Main, Key::Menu);
    EXPECT_TRUE(shell.IsShown(WindowId::Favourites));

    // What the name box cannot be written with is refused, as set mp name refuses it.
    dialogs.transcript.clear();
    // A quote inside the name would break the quoted string that the name is written as.
    Keep("a\"b");
    EXPECT_EQ(shell.favourites.size(), 2u);
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_TRUE(dialogs.transcript[0].starts_with("message: error: the name was not kept")) << dialogs.transcript[0];
}

TEST_F(FavouritesWindowTest, APickedNameIsTakenMovedOrRemoved) {
    program.KeyPressed(WindowId::Main, Key::Favourites);
    Keep("A");
    Keep("B");
    Keep("C");
    // Index 2 is C, the last of the three.
    shell.PickMessage(MessageList::Favourites, 2);
    In(WindowId::Favourites, "up");
    // C changes places with B and takes its number along: the number stays with the name and does
    // not tell its place in the list.
    EXPECT_EQ(shell.favourites, (std::vector<std::string>{"1   A", "3   C", "2   B"}));
    EXPECT_EQ(shell.pickedFavourite, 1u) << "the moved name stays picked";
    // The first of these two steps brings C to the top; the second finds nothing above it and
    // changes nothing.
    In(WindowId::Favourites, "up");
    In(WindowId::Favourites, "up");
    EXPECT_EQ(shell.favourites, (std::vector<std::string>{"3   C", "1   A", "2   B"})) << "the first goes no higher";

    In(WindowId::Favourites, "take");
    EXPECT_EQ(shell.nameBox, "C");

    dialogs.transcript.clear();
    // The two removals below use up these answers in order: the first is refused, the second
    // agreed to.
    dialogs.yesNoAnswers = {false, true};
    In(WindowId::Favourites, "remove");
    EXPECT_EQ(shell.favourites.size(), 3u) << "a no keeps it";
    In(WindowId::Favourites, "remove");
    EXPECT_EQ(shell.favourites, (std::vector<std::string>{"1   A", "2   B"}));
    EXPECT_EQ(dialogs.transcript[0],
              "ask: Keep the name C no longer?\r\n\r\nA key that switches to it goes on doing so.");

    // With no pick, the button explains itself and leaves the list alone.
    shell.PickMessage(MessageList::Favourites, std::nullopt);
    dialogs.transcript.clear();
    In(WindowId::Favourites, "take");
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: Pick a name in the list first."});
}

TEST_F(FavouritesWindowTest, NamesPutOnKeysAreListedByTheViewerAndTakenByTheGame) {
    program.KeyPressed(WindowId::Main, Key::Favourites);
    Keep("^1One");
    Keep("^2Two");
    // Three prompts follow, answered in order: F6 for the picked name, F8 for all the names in
    // turn, F9 for the name set last, which main's menu offers.
    dialogs.promptAnswers = {"F6", "F8", "F9"};
    // No pick is made here: "^2Two" was kept last, so it is still the picked one.
    In(WindowId::Favourites, "key");
    In(WindowId::Favourites, "inTurn");
    shell.menuPick = 4;
    program.KeyPressed(WindowId::Main, Key::Menu);
    // Only F6 is shown beside a name, as the other two keys do not belong to a single favourite.
    EXPECT_EQ(shell.favourites, (std::vector<std::string>{"1   ^1One", "2   ^2Two   on F6"}));
    EXPECT_NE(std::ranges::find(dialogs.transcript,
                                "prompt: key that switches to the name ^2Two:\r\n\r\nTo bind "
                                "to the numpad type 'KP_' and the key [KP_*]"),
              dialogs.transcript.end());

    // The console reads the same in-memory files that the program wrote, so the keys are tested by
    // what they do and not by the text of their binds.
    test::GameConsole game(files, kFile.parent_path());
    game.Start();
    game.Press("F6");
    EXPECT_EQ(game.Name(), "^2Two");
    // The keys in turn begin with the first favourite, although F6 has just set the second.
    game.Press("F8");
    EXPECT_EQ(game.Name(), "^1One");
    // This name is set after F9 was bound and after the game was started, so F9 must find it when
    // pressed and cannot have it fixed in its bind.
    shell.nameBox = "Now";
    Press("setmp");
    game.Press("F9");
    EXPECT_EQ(game.Name(), "Now");

    Press("Label38");
    EXPECT_EQ(shell.nameKeys,
              (std::vector<std::string>{"name: ^2Two bind: F6", "names in turn bind: F8", "name set last bind: F9"}));
    EXPECT_EQ(test::CaptionOf(program, kNameKeysCountCaption[0]), "keys that change the name: 3");
    dialogs.transcript.clear();
    dialogs.yesNoAnswers = {true};
    // Index 0 is the F6 key, the first of the three listed above.
    shell.PickMessage(MessageList::NameKeys, 0);
    In(WindowId::ViewBinds, "remove");
    EXPECT_EQ(dialogs.transcript.front(),
              "ask: Remove name: ^2Two bind: F6?\r\n\r\nEvery line of sof2mp.cfg that binds F6 goes.");
    EXPECT_EQ(shell.nameKeys, (std::vector<std::string>{"names in turn bind: F8", "name set last bind: F9"}));
    // The list alone could be right while the bind stayed behind, so the file is checked as well.
    EXPECT_EQ(files.files.at(kFile).find("bind F6"), std::string::npos);
}

}  // namespace
}  // namespace sof2
