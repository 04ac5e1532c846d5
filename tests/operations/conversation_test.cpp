// SPDX-License-Identifier: MIT
// How the windows run a verb: each question it needs answered is asked in
// the box of its kind, and the verb runs again with the answer; what it
// tells is shown in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/conversation.h"
#include "support/memory_files.h"
#include "support/scripted_dialogs.h"

namespace sof2 {
namespace {

// A verb that needs every answer in turn and then is done, telling what it
// was answered.
Outcome AsksForEverything(const Answers& answers) {
    // The first answer found missing ends the run, so the order of these checks is the order of
    // the boxes. Six questions take seven runs, and the seventh finds all six answers set. The
    // note travels with the key question, so later runs do not tell it again.
    if (!answers.key)
        return Asking({.about = Question::About::Key, .text = "key?", .defaultAnswer = "KP_*"},
                      {.said = {"a note told before the question"}});
    if (!answers.team) return Asking({.about = Question::About::Team, .text = "team?", .defaultAnswer = "n"});
    // Choices count from 0, so preferred 1 is "later", the same entry a scripted choice of 1
    // picks.
    if (!answers.besideTheGame)
        return Asking(
            {.about = Question::About::BesideTheGame, .text = "running", .choices = {"now", "later"}, .preferred = 1});
    // One question shown as two boxes, as times says. The lines asked about come back in the
    // answer, where the confirmation below compares them.
    if (!answers.replaceBound)
        return Asking({.about = Question::About::ReplaceBound, .text = "bound", .times = 2, .lines = {"a", "b"}});
    if (!answers.withoutHistory) return Asking({.about = Question::About::WithoutHistory, .text = "no history"});
    if (!answers.removal) return Asking({.about = Question::About::Removal, .text = "remove?"});
    // Each check above returns while its answer is missing, so from here on all six hold a value
    // and may be dereferenced.
    const auto& replace = *answers.replaceBound;
    // All six answers go into one string, so a single comparison shows where each of them went.
    // "other" stands for whatever is not WhenItQuits.
    return {.status = Outcome::Status::Done,
            .confirmations = {*answers.key + " " + *answers.team + " " +
                              (*answers.besideTheGame == BesideTheGame::WhenItQuits ? "later" : "other") + " " +
                              (replace.replace ? "replace" : "keep") + " " +
                              (replace.about == std::vector<std::string>{"a", "b"} ? "those lines" : "other lines") +
                              " " + (*answers.withoutHistory ? "without" : "with") + " " +
                              (*answers.removal ? "removed" : "kept")}};
}

TEST(Converse, EachQuestionIsAskedInItsBoxAndTheVerbRunsAgainWithTheAnswer) {
    test::ScriptedDialogs dialogs;
    test::FakeElevation elevation;
    dialogs.promptAnswers = {"F5", "y"};
    dialogs.choices = {1};
    // The first two answer the two boxes about the bound lines, the third the history and the
    // fourth the removal, which gives "replace", "with" and "removed".
    dialogs.yesNoAnswers = {true, true, false, true};
    const auto outcome = Converse(AsksForEverything, dialogs, elevation);
    EXPECT_EQ(outcome.status, Outcome::Status::Done);
    // Comparing the whole transcript also checks the order: the note comes before the question it
    // was returned with, and the confirmation comes last.
    EXPECT_EQ(dialogs.transcript, (std::vector<std::string>{
                                      "message: a note told before the question",
                                      "prompt: key? [KP_*]",
                                      "prompt: team? [n]",
                                      "choose: running [now|later|Cancel]",
                                      "ask: bound",
                                      "ask: bound",
                                      "ask: no history",
                                      "ask: remove?",
                                      "message: F5 y later replace those lines with removed",
                                  }));
}

// A no to one of the lines that bind the key is a no to them all, and the
// next line is not asked about.
TEST(Converse, ANoToOneLineThatBindsTheKeyIsANoToAll) {
    test::ScriptedDialogs dialogs;
    test::FakeElevation elevation;
    dialogs.promptAnswers = {"F5", "n"};
    // The box is left without a choice. The verb still gets an answer, or it would ask again, but
    // not WhenItQuits, hence "other".
    dialogs.choices = {std::nullopt};
    // The no uses up one entry and ends the question about the bound lines. The two yeses then go
    // to the history and the removal; were the second line asked about, it would take the first of
    // them.
    dialogs.yesNoAnswers = {false, true, true};
    const auto outcome = Converse(AsksForEverything, dialogs, elevation);
    ASSERT_EQ(outcome.confirmations.size(), 1u);
    EXPECT_EQ(outcome.confirmations[0], "F5 n other keep those lines without removed");
    EXPECT_EQ(std::count(dialogs.transcript.begin(), dialogs.transcript.end(), "ask: bound"), 1);
}

TEST(Converse, ARefusalIsShownOnceAndAFailureOffersWhatItsNotesOffer) {
    test::ScriptedDialogs dialogs;
    test::FakeElevation elevation;
    Converse([](const Answers&) { return Refusal(Outcome::Reason::BoundNowhere, "F5 is bound by no line"); }, dialogs,
             elevation);
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: F5 is bound by no line. Nothing was written."});

    // The transcript grows over both conversations, so it is emptied to hold the second one alone.
    dialogs.transcript.clear();
    dialogs.yesNoAnswers = {true};
    Converse(
        [](const Answers&) {
            // What was said is shown first, then the elevation text is asked as a Yes or No; the
            // scripted yes is what makes the restart count 1.
            return Outcome{.status = Outcome::Status::Failed,
                           .notes = {.said = {"error: could not write"}, .elevation = "Start again as administrator?"}};
        },
        dialogs, elevation);
    EXPECT_EQ(dialogs.transcript,
              (std::vector<std::string>{"message: error: could not write", "ask: Start again as administrator?"}));
    EXPECT_EQ(elevation.restarts, 1);
}

}  // namespace
}  // namespace sof2
