// SPDX-License-Identifier: MIT
// A change kept while the game ran, written once it has quit by its own verb:
// the answer kept with it stands, and where none was kept the player's
// answer, asked for then, is the one the verb gets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "binds/bind_message.h"
#include "names/name_keys.h"
#include "operations/conversation.h"
#include "startup/write_waiting.h"
#include "support/kept_changes.h"
#include "support/scripted_dialogs.h"
#include "support/verbs_on_a_file.h"

namespace sof2 {
namespace {

// Runs verbs that bind a key while the game counts as running, so that each hands over a waiting
// change, then writes that change once the game counts as gone. KeptWhileItRan yields the change
// and WrittenAsked passes it through Converse with scripted answers, so the question about the key
// comes up at write time. Both lean on the fixture's shared state: the running flag, the files and
// the favourites. The test then checks that the later answer decides what F9 holds.
class WriteWaitingTest : public test::VerbsOnAFile {
protected:
    // F9 is bound from the start, so a verb that wants it meets a key already in use.
    WriteWaitingTest() : VerbsOnAFile("seta name \"Old\"\r\nbind F9 \"say hi\"\r\n") {}

    void SetUp() override {
        VerbsOnAFile::SetUp();
        // Id 1 in the favourite's case needs this entry; a fatal failure in SetUp keeps the test
        // body from running.
        ASSERT_TRUE(std::holds_alternative<Favourite>(favourites.Add("Fav")));
    }

    // The change the verb kept while the game ran, asked nothing.
    WaitingChange KeptWhileItRan(const std::function<Outcome(const Answers&, const VerbContext&)>& verb) {
        running = true;
        test::KeptChanges later;
        VerbContext context = Context();
        context.later = &later;
        // Only the answer about the running game is given. The taken key is left unanswered, so
        // the question is still open when the change is written.
        const Outcome waits = verb({.besideTheGame = BesideTheGame::WhenItQuits}, context);
        running = false;
        EXPECT_EQ(waits.status, Outcome::Status::Waits);
        EXPECT_EQ(later.kept.size(), 1u);
        // The expectations above don't end the function, and front() on an empty vector is
        // undefined, so a failed run returns an empty change.
        return later.kept.empty() ? WaitingChange{} : later.kept.front();
    }

    // Written as the windows write it, asking the player.
    Outcome WrittenAsked(const WaitingChange& change, test::ScriptedDialogs& dialogs) {
        // The context is built inside the lambda, after running has gone back to false, so the
        // write sees a game that has quit.
        return Converse([&](const Answers& answers) { return WriteWaiting(change, answers, Context(), favourites); },
                        dialogs, elevation, {});
    }
};

TEST_F(WriteWaitingTest, AKeyBoundMeanwhileIsReplacedAsThePlayerAnswersThen) {
    const struct {
        const char* what;
        std::function<Outcome(const Answers&, const VerbContext&)> verb;
        std::string line;
    } cases[] = {
        {"a message",
         [](const Answers& answers, const VerbContext& context) {
             return BindMessage({.message = "gg", .key = "F9", .chat = Chat::Global}, answers, context);
         },
         "bind F9 \"say gg\""},
        {"the key that takes the name set last",
         [](const Answers& answers, const VerbContext& context) { return TakeKey({.key = "F9"}, answers, context); },
         "bind F9 \"exec sof2name\""},
        {"a favourite's key",
         [this](const Answers& answers, const VerbContext& context) {
             return PutFavouriteOnKey({.id = 1, .key = "F9"}, favourites, answers, context);
         },
         "bind F9 \"exec sof2name/1\""},
        {"the key for all of them",
         [this](const Answers& answers, const VerbContext& context) {
             return InTurnKey({.key = "F9"}, favourites, answers, context);
         },
         "bind F9 \"vstr sof2name_next\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WaitingChange change = KeptWhileItRan(c.verb);
        // The same kept change is written twice, first refused and then accepted, so a refusal
        // must not use it up.
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(replace ? "replaced" : "kept");
            // Without this reset the second case would start from the first one's "say gg" line.
            files.files[kFile] = "seta name \"Old\"\r\nbind F9 \"say hi\"\r\n";
            test::ScriptedDialogs dialogs;
            dialogs.yesNoAnswers = {replace};
            const Outcome written = WrittenAsked(change, dialogs);
            EXPECT_TRUE(dialogs.yesNoAnswers.empty()) << "asked once";
            const std::string& file = files.files[kFile];
            EXPECT_EQ(file.find(c.line) != std::string::npos, replace) << file;
            EXPECT_EQ(file.find("bind F9 \"say hi\"") != std::string::npos, !replace) << file;
            EXPECT_EQ(written.status, replace ? Outcome::Status::Done : Outcome::Status::Refused);
        }
    }
}

}  // namespace
}  // namespace sof2
