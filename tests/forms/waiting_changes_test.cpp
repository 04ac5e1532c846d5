// SPDX-License-Identifier: MIT
// Changes the player makes while the game runs, kept until it has quit and
// then written in order on the file as the game left it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <variant>

#include "forms/window_layouts.h"
#include "name/set_name.h"
#include "names/take_now.h"
#include "support/caption.h"
#include "support/program_on_a_file.h"

namespace sof2 {
namespace {

const std::string kWaits =
    "message: The change waits for SOF2 to quit. It is written as soon as SOF2 has quit and written its own "
    "settings; should this program end first, at its next start or at the next sof2name command.";
const std::string kAsked =
    "choose: SOF2 is running: it rewrites sof2mp.cfg when a setting changes and when it quits, "
    "so a change written now may be lost. Written once it has quit, the change goes into the "
    "file as the game leaves it. [&Write now|Write when SOF2 &quits|Cancel]";

class WaitingChangesTest : public test::ProgramOnAFile {
protected:
    void SetUp() override {
        running = true;
        Holding("seta name \"Old\"\r\n");
    }

    // The game quits and writes its own config as it goes; the watch then
    // waits for the file to stay still.
    void GameQuits(const std::string& itsOwnLines) {
        running = false;
        files.files[kFile] = itsOwnLines;
        shell.gameWatch.Tick();
        std::this_thread::sleep_for(kQuitWriteSettles + std::chrono::milliseconds(100));
        shell.gameWatch.Tick();
    }

    std::string Strip() { return test::CaptionOf(program, kMainTitleStrip[0]); }
    std::string Shade() { return test::CaptionOf(program, kMainTitleStrip[1]); }

    // The changes that wait, as another run of the program finds them.
    WaitingStore store{files, folder / "state", [] { return std::int64_t{0}; }};
};

TEST_F(WaitingChangesTest, ChangesWaitForTheGameAndAreWrittenInOrderOnItsLastWrite) {
    shell.nameBox = "New";
    dialogs.choices = {1};
    Press("setmp");
    shell.nameBox = "gg";
    dialogs.promptAnswers = {"F5", "n"};
    dialogs.choices = {1};
    Press("Label4");
    // The running game can take the name at once, from the file it runs.
    EXPECT_EQ(dialogs.transcript,
              (std::vector<std::string>{kAsked, kWaits + "\r\n\r\n" + HowToTakeNow({}),
                                        "prompt: bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key [KP_*]",
                                        "prompt: Team only? (y/n) [n]", kAsked, kWaits}));
    EXPECT_EQ(files.files.at(kFile), "seta name \"Old\"\r\n");
    EXPECT_EQ(files.files.at(TakeNowFile(kFile)), "seta name \"New\"\r\n");
    // Plain words in the strip's dark ink, no white shade behind them.
    EXPECT_EQ(Strip(), " 2 changes wait for SOF2 to quit");
    EXPECT_EQ(Shade(), "");

    // Still running: nothing happens on a tick.
    shell.gameWatch.Tick();
    EXPECT_EQ(files.files.at(kFile), "seta name \"Old\"\r\n");

    dialogs.transcript.clear();
    GameQuits("unbindall\r\nbind TAB \"+scores\"\r\nseta name \"Old\"\r\n");
    EXPECT_EQ(files.files.at(kFile),
              "unbindall\r\nbind TAB \"+scores\"\r\nseta name \"New\"\r\nbind F5 \"say gg\"\r\n");
    EXPECT_EQ(dialogs.transcript, (std::vector<std::string>{"message: multiplayer name set to New",
                                                            "message: global message: 'gg' was bound to F5"}));
    EXPECT_EQ(Strip(), MainTitleStrip(0));
    EXPECT_EQ(Shade(), MainTitleStrip(0)) << "the strip's colons shaded again";
    EXPECT_FALSE(shell.gameWatch.Running());
}

TEST_F(WaitingChangesTest, NowWritesAtOnceAndCancelWritesNothing) {
    shell.nameBox = "Now";
    dialogs.choices = {0, std::nullopt};
    Press("setmp");
    EXPECT_EQ(files.files.at(kFile), "seta name \"Now\"\r\n");
    shell.nameBox = "Never";
    Press("setmp");
    EXPECT_EQ(files.files.at(kFile), "seta name \"Now\"\r\n");
    EXPECT_EQ(
        dialogs.transcript,
        (std::vector<std::string>{kAsked, "message: multiplayer name set to Now\r\n\r\n" + HowToTakeNow({}), kAsked}));
    EXPECT_EQ(files.files.at(TakeNowFile(kFile)), "seta name \"Now\"\r\n") << "not the name cancelled";
    EXPECT_FALSE(shell.gameWatch.Running());
}

// Closing the program while a change waits asks whether to keep it for the
// next start or drop it; Cancel goes on waiting.
TEST_F(WaitingChangesTest, ClosingWhileAChangeWaitsKeepsItOrDropsIt) {
    const std::string question =
        "choose: A change waits for SOF2 to quit. Kept, it is written at sof2name's next start, or by the next "
        "sof2name command, once SOF2 has quit. [&Keep it and quit|&Drop it and quit|Cancel]";
    struct Case {
        const char* what;
        std::optional<std::size_t> answer;
        int ends;
        std::size_t kept;
    };
    const Case cases[] = {
        {"cancel", std::nullopt, 0, 1},
        {"keep", 0, 1, 1},
        {"drop", 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& change : store.List()) store.Drop(change.number);
        shell.log.clear();
        shell.nameBox = "New";
        dialogs.choices = {1, c.answer};
        Press("setmp");
        Press("Label42");
        EXPECT_EQ(dialogs.transcript.back(), question);
        EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "end"), c.ends);
        EXPECT_EQ(store.List().size(), c.kept);
        EXPECT_EQ(files.files.at(kFile), "seta name \"Old\"\r\n");
    }
}

// What an earlier run kept, cut short by a session's end or a kill, is
// written by the next start once the game is not running.
TEST_F(WaitingChangesTest, AChangeKeptByAnEarlierRunIsWrittenAtTheNextStart) {
    running = false;
    ASSERT_TRUE(std::holds_alternative<std::uint64_t>(store.Add(NameChange(kFile, "Kept"))));
    program.ShowMain();
    EXPECT_EQ(Strip(), MainTitleStrip(1));
    ASSERT_TRUE(shell.gameWatch.Running());
    GameQuits("unbindall\r\nseta name \"Old\"\r\n");
    EXPECT_EQ(files.files.at(kFile), "unbindall\r\nseta name \"Kept\"\r\n");
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: multiplayer name set to Kept"});
    EXPECT_TRUE(store.List().empty());
    EXPECT_EQ(Strip(), MainTitleStrip(0));
}

// A tick that comes while a question of the windows is open (its event loop
// runs the timer) writes nothing: the edit it would start would wait for the
// lock the question's own edit holds. The next tick after it writes.
TEST_F(WaitingChangesTest, NoChangeIsWrittenInsideAQuestion) {
    shell.nameBox = "New";
    dialogs.choices = {1};
    Press("setmp");
    running = false;
    files.files[kFile] = "unbindall\r\nseta name \"Old\"\r\n";
    shell.gameWatch.Tick();
    std::this_thread::sleep_for(kQuitWriteSettles + std::chrono::milliseconds(100));
    // The game has quit; a question of a bind is open when the timer ticks.
    shell.nameBox = "gg";
    dialogs.promptAnswers = {"F5", "n"};
    std::vector<std::string> duringQuestions;
    dialogs.onQuestion = [&] {
        shell.gameWatch.Tick();
        duringQuestions.push_back(files.files.at(kFile));
    };
    Press("Label4");
    dialogs.onQuestion = nullptr;
    EXPECT_EQ(duringQuestions, std::vector<std::string>(2, "unbindall\r\nseta name \"Old\"\r\n"));
    EXPECT_EQ(files.files.at(kFile), "unbindall\r\nseta name \"Old\"\r\nbind F5 \"say gg\"\r\n");
    EXPECT_EQ(Strip(), MainTitleStrip(1));
    GameQuits(files.files.at(kFile));
    EXPECT_EQ(files.files.at(kFile), "unbindall\r\nseta name \"New\"\r\nbind F5 \"say gg\"\r\n");
}

// The game quits while the question whether to keep or drop what waits is
// open: nothing is written under it, so the question stays true, and a
// Cancel lets the next look write the change.
TEST_F(WaitingChangesTest, TheDropQuestionStaysTrueWhileItIsOpen) {
    shell.nameBox = "New";
    dialogs.choices = {1, std::nullopt};
    Press("setmp");
    running = false;
    files.files[kFile] = "unbindall\r\nseta name \"Old\"\r\n";
    shell.gameWatch.Tick();
    std::this_thread::sleep_for(kQuitWriteSettles + std::chrono::milliseconds(100));
    dialogs.onQuestion = [&] { shell.gameWatch.Tick(); };
    Press("Label42");
    dialogs.onQuestion = nullptr;
    EXPECT_EQ(files.files.at(kFile), "unbindall\r\nseta name \"Old\"\r\n") << "nothing written under the question";
    EXPECT_EQ(store.List().size(), 1u);
    shell.gameWatch.Tick();
    EXPECT_EQ(files.files.at(kFile), "unbindall\r\nseta name \"New\"\r\n");
    EXPECT_TRUE(store.List().empty());
}

// F8 lists what waits first; a change picked there can be dropped.
TEST_F(WaitingChangesTest, AWaitingChangeCanBeDroppedFromTheHistoryList) {
    shell.nameBox = "New";
    dialogs.choices = {1};
    Press("setmp");
    shell.menuPick = 0;
    dialogs.yesNoAnswers = {true};
    program.KeyPressed(WindowId::Main, Key::History);
    ASSERT_EQ(shell.menus.size(), 1u);
    EXPECT_EQ(shell.menus[0].front(), "waits for SOF2 to quit:   name New");
    EXPECT_EQ(dialogs.transcript.back(),
              "ask: This change waits for SOF2 to quit: name New\r\n\r\nDrop it, so that it is never written?");
    EXPECT_TRUE(store.List().empty());
    EXPECT_EQ(Strip(), MainTitleStrip(0));
    EXPECT_FALSE(shell.gameWatch.Running());
}

}  // namespace
}  // namespace sof2
