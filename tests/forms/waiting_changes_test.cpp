// SPDX-License-Identifier: MIT
// Changes the player makes while the game runs, kept until it has quit and
// then written in order on the file as the game left it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "forms/window_layouts.h"
#include "support/caption.h"
#include "support/program_on_a_file.h"

namespace sof2 {
namespace {

const std::string kWaits =
    "message: The change waits for SOF2 to quit. It is written as soon as SOF2 has quit and "
    "written its own settings; keep this program open until then.";
const std::string kAsked =
    "choose: SOF2 is running. It rewrites sof2mp.cfg when a setting changes and when it quits, "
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
};

TEST_F(WaitingChangesTest, ChangesWaitForTheGameAndAreWrittenInOrderOnItsLastWrite) {
    shell.nameBox = "New";
    dialogs.choices = {1};
    Press("setmp");
    shell.nameBox = "gg";
    dialogs.promptAnswers = {"F5", "n"};
    dialogs.choices = {1};
    Press("Label4");
    EXPECT_EQ(dialogs.transcript,
              (std::vector<std::string>{kAsked, kWaits,
                                        "prompt: bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key [KP_*]",
                                        "prompt: Team only? (y/n) [n]", kAsked, kWaits}));
    EXPECT_EQ(files.files.at(kFile), "seta name \"Old\"\r\n");
    EXPECT_EQ(Strip(), MainTitleStrip(2));
    EXPECT_TRUE(Strip().starts_with("   2 changes wait for SOF2 to quit :::"));
    EXPECT_EQ(Strip().size(), MainTitleStrip(0).size());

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
    EXPECT_EQ(dialogs.transcript, (std::vector<std::string>{kAsked, "message: multiplayer name set to Now", kAsked}));
    EXPECT_FALSE(shell.gameWatch.Running());
}

// Closing the program while a change waits asks whether to drop it.
TEST_F(WaitingChangesTest, ClosingWhileAChangeWaitsAsksFirst) {
    shell.nameBox = "New";
    dialogs.choices = {1};
    Press("setmp");
    const std::string question =
        "ask: A change waits for SOF2 to quit, to be written then. Quit all the same and drop it?";
    dialogs.yesNoAnswers = {false};
    Press("Label42");
    EXPECT_EQ(dialogs.transcript.back(), question);
    EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "end"), 0);
    EXPECT_EQ(Strip(), MainTitleStrip(1));

    dialogs.yesNoAnswers = {true};
    Press("Label42");
    EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "end"), 1);
    EXPECT_FALSE(shell.gameWatch.Running());
    EXPECT_EQ(files.files.at(kFile), "seta name \"Old\"\r\n");
}

}  // namespace
}  // namespace sof2
