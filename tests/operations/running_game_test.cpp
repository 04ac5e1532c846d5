// SPDX-License-Identifier: MIT
// The running-game rule every verb goes through before it writes: with the
// game running, nothing is written but as answered, and a change kept to
// wait is kept with what it was answered.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "operations/running_game.h"
#include "support/kept_changes.h"

namespace sof2 {
namespace {

using test::KeptChanges;

const WaitingChange kChange{.configFile = "sof2mp.cfg", .verb = "set-name", .words = {"New"}, .shown = "name New"};

TEST(WhenTheGameRuns, NothingIsWrittenWhileItRunsButAsAnswered) {
    using Status = Outcome::Status;
    struct Case {
        const char* what;
        bool running;
        bool later;  // the caller can keep a change until the game has quit
        std::optional<BesideTheGame> answer;
        std::optional<Status> status;  // none: written now
        std::size_t kept;
    };
    const Case cases[] = {
        {"without the game, at once", false, true, std::nullopt, std::nullopt, 0},
        {"without the game, at once, though asked to wait", false, true, BesideTheGame::WhenItQuits, std::nullopt, 0},
        {"answered to write all the same", true, true, BesideTheGame::Now, std::nullopt, 0},
        {"not answered yet: asked", true, true, std::nullopt, Status::NeedsAnswer, 0},
        {"answered not to write", true, true, BesideTheGame::Not, Status::Refused, 0},
        {"answered to wait: kept", true, true, BesideTheGame::WhenItQuits, Status::Waits, 1},
        {"answered to wait where nothing can keep it", true, false, BesideTheGame::WhenItQuits, Status::Refused, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptChanges later;
        const auto outcome = WhenTheGameRuns([&] { return c.running; }, c.later ? &later : nullptr,
                                             {.besideTheGame = c.answer}, kChange);
        EXPECT_EQ(outcome ? std::optional(outcome->status) : std::nullopt, c.status);
        EXPECT_EQ(later.kept.size(), c.kept);
        if (outcome && outcome->status == Status::Refused) {
            EXPECT_EQ(outcome->reason, Outcome::Reason::GameRuns);
        }
    }
}

// With somewhere to keep it, the player may have it written once the game
// has quit; without, the question is a Yes or No to writing all the same.
TEST(WhenTheGameRuns, TheQuestionOffersToWaitWhereTheChangeCanBeKept) {
    KeptChanges later;
    const auto running = [] { return true; };
    const auto withLater = WhenTheGameRuns(running, &later, {}, kChange);
    ASSERT_TRUE(withLater && withLater->question);
    EXPECT_EQ(withLater->question->about, Question::About::BesideTheGame);
    EXPECT_EQ(withLater->question->choices, (std::vector<std::string>{"&Write now", "Write when SOF2 &quits"}));
    EXPECT_EQ(withLater->question->preferred, 1u);

    const auto without = WhenTheGameRuns(running, nullptr, {}, kChange);
    ASSERT_TRUE(without && without->question);
    EXPECT_TRUE(without->question->choices.empty());
    EXPECT_TRUE(without->question->text.ends_with("this change may be lost. Write anyway?")) << without->question->text;
}

TEST(WhenTheGameRuns, AChangeKeptToWaitKeepsItsAnswerAboutTheHistory) {
    for (const bool withoutHistory : {false, true}) {
        SCOPED_TRACE(withoutHistory);
        KeptChanges later;
        const auto outcome =
            WhenTheGameRuns([] { return true; }, &later,
                            {.besideTheGame = BesideTheGame::WhenItQuits, .withoutHistory = withoutHistory}, kChange);
        ASSERT_TRUE(outcome);
        ASSERT_EQ(later.kept.size(), 1u);
        EXPECT_EQ(later.kept[0].withoutHistory, withoutHistory);
        EXPECT_EQ(later.kept[0].words, kChange.words);
        ASSERT_EQ(outcome->confirmations.size(), 1u);
        EXPECT_TRUE(outcome->confirmations[0].starts_with("The change waits for SOF2 to quit."))
            << outcome->confirmations[0];
    }
}

TEST(WhenTheGameRuns, AChangeThatCannotBeKeptIsNotWrittenAndSaysWhy) {
    KeptChanges later;
    later.refusal = "the disk is full";
    const auto outcome =
        WhenTheGameRuns([] { return true; }, &later, {.besideTheGame = BesideTheGame::WhenItQuits}, kChange);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->status, Outcome::Status::Failed);
    EXPECT_EQ(outcome->notes.said,
              std::vector<std::string>{"The change cannot wait for SOF2 to quit: it could not be kept (the disk is "
                                       "full).\r\n\r\nNothing was written."});
}

}  // namespace
}  // namespace sof2
