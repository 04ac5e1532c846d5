// SPDX-License-Identifier: MIT
// Main's history list: every change kept, newest first, from the menu or F8;
// a picked one undone (itself a change) or its name taken into the name box.
#include <gtest/gtest.h>

#include "forms/focus.h"
#include "operations/restore_version.h"
#include "platform/local_time.h"
#include "support/program_on_a_file.h"

namespace sof2 {
namespace {

// Each name set here becomes one numbered change, counted from 1. A test sets the menu pick and
// the dialog answer first, then presses F8; the pick counts from zero in the list as shown, newest
// first.
class HistoryListTest : public test::ProgramOnAFile {
protected:
    // The bind line is there to show that a restore brings back the whole file and not just the
    // name.
    void SetUp() override { Holding("seta name \"^1Old\"\r\nbind F5 \"say hi\"\r\n"); }

    void SetName(const std::string& name) {
        shell.nameBox = name;
        Press("setmp");
    }

    // As F8 lists a change: its number, as the command line's restore N takes it, its time and words.
    static std::string Item(int number, const std::string& words) {
        // The changes in these tests carry time 0, and the expected text comes from the same
        // LocalTimeText, so the result does not depend on the time zone.
        return std::to_string(number) + "   " + LocalTimeText(0) + "   " + words;
    }
};

TEST_F(HistoryListTest, F8ListsTheChangesNewestFirstAndAPickedOneIsUndoneAsAChangeOfItsOwn) {
    SetName("^2Mid");
    SetName("^3New");
    // Setting the names has left messages of its own; the checks below count only what F8 brings
    // up.
    dialogs.transcript.clear();
    shell.menuPick = 1;  // the first change
    // The answers count from zero in the order of the buttons: 0 restores, 1 takes the name, and
    // no value is a cancel.
    dialogs.choices = {0};
    program.KeyPressed(WindowId::Main, Key::History);
    ASSERT_EQ(shell.menus.size(), 1u);
    EXPECT_EQ(shell.menus[0],
              (std::vector<std::string>{Item(2, "name ^2Mid \u2192 ^3New"), Item(1, "name ^1Old \u2192 ^2Mid")}));
    // The file is as it was before change 1, so change 2 is gone as well, not only the one picked.
    EXPECT_EQ(files.files.at(kFile), "seta name \"^1Old\"\r\nbind F5 \"say hi\"\r\n");
    ASSERT_EQ(dialogs.transcript.size(), 2u);
    EXPECT_EQ(dialogs.transcript[0],
              "choose: Change 1, " + LocalTimeText(0) +
                  ": name ^1Old \u2192 ^2Mid\r\n\r\nRestore puts sof2mp.cfg back as it was before this change, when "
                  "the name was ^1Old: it undoes this change and the one made after it. The restore is kept in the "
                  "history too, and can be undone in its turn. [&Restore the file as it was before|Take its &name "
                  "into the name box|Cancel]");
    EXPECT_EQ(dialogs.transcript[1], "message: the file is as it was before change 1");

    // The restore is listed, and undone in its turn.
    shell.menuPick = 0;
    dialogs.choices = {0};
    program.KeyPressed(WindowId::Main, Key::History);
    ASSERT_EQ(shell.menus.size(), 2u);
    // The restore has become change 3 and stands at the top.
    EXPECT_EQ(shell.menus[1].front(), Item(3, "restored as before change 1"));
    // Undoing change 3 gives the file as it was just before that restore, so the name set by
    // change 2 is back.
    EXPECT_EQ(files.files.at(kFile), "seta name \"^3New\"\r\nbind F5 \"say hi\"\r\n");
}

// The restore question says how much it undoes: the change picked and every
// one made after it.
TEST_F(HistoryListTest, TheRestoreQuestionSaysHowManyLaterChangesItUndoes) {
    SetName("A");
    SetName("B");
    SetName("C");
    // With the newest change first, the place in the list equals the number of later changes:
    // place 0 has none after it, place 2 has two.
    const std::pair<std::size_t, const char*> cases[] = {{0, "it undoes this change."},
                                                         {1, "it undoes this change and the one made after it."},
                                                         {2, "it undoes this change and the 2 made after it."}};
    for (const auto& [pick, undoes] : cases) {
        SCOPED_TRACE(undoes);
        dialogs.transcript.clear();
        shell.menuPick = pick;
        // Each question is cancelled, because a restore would add a change and shift the list for
        // the next round.
        dialogs.choices = {std::nullopt};
        program.KeyPressed(WindowId::Main, Key::History);
        ASSERT_EQ(dialogs.transcript.size(), 1u);
        // The full stop in the first phrase matters: without it the phrase would also be found in
        // the longer two.
        EXPECT_NE(dialogs.transcript[0].find(undoes), std::string::npos) << dialogs.transcript[0];
    }
}

// A file that was deleted keeps its history, and a restore makes it again.
TEST_F(HistoryListTest, AFileThatIsGoneIsListedAndPutBack) {
    SetName("^2New");
    // Only the file goes; its history is kept apart from it.
    files.files.erase(kFile);
    shell.menuPick = 0;
    dialogs.choices = {0};
    program.KeyPressed(WindowId::Main, Key::History);
    ASSERT_EQ(shell.menus.size(), 1u);
    EXPECT_EQ(shell.menus[0], std::vector<std::string>{Item(1, "name ^1Old \u2192 ^2New")});
    // The kept version is written out as a new file. Had it not been made again, at() would throw
    // here.
    EXPECT_EQ(files.files.at(kFile), "seta name \"^1Old\"\r\nbind F5 \"say hi\"\r\n");
}

TEST_F(HistoryListTest, APastNameGoesIntoTheNameBoxAndTheFileStaysAsItIs) {
    SetName("^2New");
    const std::string written = files.files.at(kFile);
    shell.menuPick = 0;
    // The second button, which takes the name into the name box.
    dialogs.choices = {1};
    program.KeyPressed(WindowId::Main, Key::History);
    // The name taken is the one the change replaced, not the one it set.
    EXPECT_EQ(shell.nameBox, "^1Old");
    EXPECT_EQ(files.files.at(kFile), written);
    // Nothing may have the focus, and the next line reads the control's name through this pointer.
    ASSERT_NE(program.Focused(WindowId::Main), nullptr);
    EXPECT_EQ(program.Focused(WindowId::Main)->name, kNameBox.name) << "typing goes on in the name box";
}

// There are two ways out, and both are tried: closing the list without a pick, which asks nothing,
// and cancelling the question after a pick.
TEST_F(HistoryListTest, CancelOrNoPickWritesNothing) {
    SetName("^2New");
    const std::string written = files.files.at(kFile);
    dialogs.transcript.clear();
    program.KeyPressed(WindowId::Main, Key::History);  // the menu closed without a pick
    shell.menuPick = 0;
    dialogs.choices = {std::nullopt};
    program.KeyPressed(WindowId::Main, Key::History);
    // Compared after both tries, so neither of them may have touched the file.
    EXPECT_EQ(files.files.at(kFile), written);
    EXPECT_EQ(dialogs.transcript.size(), 1u) << "the question alone";
}

TEST_F(HistoryListTest, TheMenuOffersTheHistoryWithItsKeyAndAnEmptyOneIsSaid) {
    // The third entry of main's menu. Its text is checked below, together with the key after the
    // tab.
    shell.menuPick = 2;
    program.KeyPressed(WindowId::Main, Key::Menu);
    // The single menu is main's own. With no changes to list, a message takes the place of the
    // list.
    ASSERT_EQ(shell.menus.size(), 1u) << "nothing kept: no list";
    EXPECT_EQ(shell.menus[0][2], "history of changes\tF8");
    EXPECT_EQ(dialogs.transcript,
              (std::vector<std::string>{"message: No change of sof2mp.cfg is kept yet. From now on, the file as it was "
                                        "before each change is kept, so that the change can be undone."}));
    // The same key in the viewer must open nothing, so the count of menus stays at one.
    program.KeyPressed(WindowId::ViewBinds, Key::History);
    EXPECT_EQ(shell.menus.size(), 1u) << "F8 belongs to main";
}

TEST_F(HistoryListTest, AnAmpersandInTheWordsIsShownNotTakenForAnAccessKey) {
    SetName("R&D");
    shell.menuPick = std::nullopt;
    program.KeyPressed(WindowId::Main, Key::History);
    ASSERT_EQ(shell.menus.size(), 1u);
    // In a menu text a single ampersand underlines the next letter and is not drawn itself; two of
    // them show as one, so "R&&D" appears as "R&D".
    EXPECT_EQ(shell.menus[0][0], Item(1, "name ^1Old \u2192 R&&D"));
}

}  // namespace
}  // namespace sof2
