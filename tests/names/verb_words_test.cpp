// SPDX-License-Identifier: MIT
// What each verb says when it is done, and what it asks: one table of each,
// so that their words stand once, for the windows and the command line alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "binds/bind_message.h"
#include "binds/unbind.h"
#include "names/favourite_verbs.h"
#include "names/name_keys.h"
#include "names/set_mp_name.h"
#include "operations/restore_version.h"
#include "support/verbs_on_a_file.h"

namespace sof2 {
namespace {

// Holds the exact sentences of the verbs in two tables, one for what they confirm and one for what
// they ask. Each row wraps a call in a function, and a loop runs the rows and compares the outcome
// with the expected words. The rows of a table share one config and one list of favourites, so in
// the first table a row works on what the rows above it left, and moving one can change the words
// of another. The config starts with a name and a bind on F5, which the rows about a bound key
// rely on.
class VerbWordsTest : public test::VerbsOnAFile {
protected:
    VerbWordsTest() : VerbsOnAFile("seta name \"Old\"\r\nbind F5 \"say hi\"\r\n") {}

    // The base's SetUp has to be called by hand, as an override replaces it. The favourite added
    // here gets number 1, which the rows use as their id, and so the name added later is number 2.
    void SetUp() override {
        VerbsOnAFile::SetUp();
        ASSERT_TRUE(std::holds_alternative<Favourite>(favourites.Add("^1Fav")));
    }
};

TEST_F(VerbWordsTest, EachVerbConfirmsInItsOwnWords) {
    // F5 is bound from the start, so the team message needs this yes or the verb would ask instead
    // of confirming.
    const Answers replace{.replaceBound = ReplaceAnswer{.replace = true}};
    const struct {
        const char* what;
        // Run in the loop and not while the table is built, so the order of the rows is the order
        // of the changes. Restoring change 1 undoes the set-name of the first row and all after
        // it; names-key counts 1 favourite because Two is added only in the row below; and Two
        // stays number 2 even when it is moved to place 1.
        std::function<Outcome()> verb;
        std::vector<std::string> said;
    } cases[] = {
        {"set-name", [&] { return SetName({.name = "^2New"}, {}, Context()); }, {"multiplayer name set to ^2New"}},
        {"bind, everybody",
         [&] { return BindMessage({.message = "gg", .key = "F6", .chat = Chat::Global}, {}, Context()); },
         {"global message: 'gg' was bound to F6"}},
        {"bind, the team, in the place of a line",
         [&] { return BindMessage({.message = "go", .key = "F5", .chat = Chat::Team}, replace, Context()); },
         {"team message: 'go' was bound to F5"}},
        {"unbind", [&] { return Unbind({.key = "f5"}, {}, Context()); }, {"f5 was unbound"}},
        {"restore",
         [&] { return RestoreVersion({.number = 1}, {}, Context()); },
         {"the file is as it was before change 1"}},
        {"take-key",
         [&] { return TakeKey({.key = "F9"}, {}, Context()); },
         {"F9 now takes the name set here into the running game, as exec sof2name typed in its console does."}},
        {"name-key",
         [&] { return PutFavouriteOnKey({.id = 1, .key = "F7"}, favourites, {}, Context()); },
         {"F7 now switches to the name ^1Fav in the game."}},
        {"names-key",
         [&] { return InTurnKey({.key = "F8"}, favourites, {}, Context()); },
         {"F8 now steps through the 1 favourite name in the game, in their order."}},
        {"add-name", [&] { return AddFavourite("Two", List()); }, {"kept as favourite name 2, Two"}},
        {"move-name", [&] { return MoveFavourite(2, 1, List()); }, {"favourite name 2, Two, is 1 in the list now"}},
        {"remove-name", [&] { return RemoveFavourite(2, List()); }, {"favourite name 2, Two, is no longer kept"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = c.verb();
        EXPECT_EQ(outcome.status, Outcome::Status::Done) << (outcome.notes.said.empty() ? "" : outcome.notes.said[0]);
        EXPECT_EQ(outcome.confirmations, c.said);
    }
}

TEST_F(VerbWordsTest, EachVerbAsksInItsOwnWords) {
    // The end shared by the questions that ask for a key, whichever verb asks.
    const std::string numpad = "\r\n\r\nTo bind to the numpad type 'KP_' and the key";
    const struct {
        const char* what;
        // Each call leaves out just what its question is about. BindMessage asks for the key
        // first, then for the team, and about a bound key only once both are known; an answer it
        // cannot read, such as maybe, brings the team question back with a hint. Unbind asks here
        // because a message is given, while with the key alone, in the table above, it goes ahead.
        std::function<Outcome()> verb;
        Question::About about;
        std::string text;
    } cases[] = {
        {"bind's key", [&] { return BindMessage({.message = "gg"}, {}, Context()); }, Question::About::Key,
         "bind to:" + numpad},
        {"bind's team", [&] { return BindMessage({.message = "gg", .key = "F6"}, {}, Context()); },
         Question::About::Team, "Team only? (y/n)"},
        {"bind's team again", [&] { return BindMessage({.message = "gg", .key = "F6"}, {.team = "maybe"}, Context()); },
         Question::About::Team,
         "Team only? (y/n)\r\n\r\n'maybe' is no answer here: type y or yes for your team only, n or no for everybody."},
        {"a key bound already",
         [&] { return BindMessage({.message = "gg", .key = "F5", .chat = Chat::Global}, {}, Context()); },
         Question::About::ReplaceBound, "This key is already bound to another function, unbind and continue?"},
        {"the viewer's remove", [&] { return Unbind({.key = "F5", .message = std::string("hi")}, {}, Context()); },
         Question::About::Removal,
         "Remove the message 'hi' bound to F5?\r\n\r\nEvery line of sof2mp.cfg that binds F5 goes."},
        {"take-key's key", [&] { return TakeKey({}, {}, Context()); }, Question::About::Key,
         "key that takes the name set last into the running game:" + numpad},
        {"name-key's key", [&] { return PutFavouriteOnKey({.id = 1}, favourites, {}, Context()); },
         Question::About::Key, "key that switches to the name ^1Fav:" + numpad},
        {"names-key's key", [&] { return InTurnKey({}, favourites, {}, Context()); }, Question::About::Key,
         "key that steps through the favourite names:" + numpad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = c.verb();
        // Stops the test when nothing was asked, as the next lines read the question.
        ASSERT_EQ(outcome.status, Outcome::Status::NeedsAnswer);
        EXPECT_EQ(outcome.question->about, c.about);
        EXPECT_EQ(outcome.question->text, c.text);
    }
    // Set after the loop, so that the rows above are asked their own questions with no game open.
    // SetName has all it needs here except the answer about the running game.
    running = true;
    const auto beside = SetName({.name = "x"}, {}, Context());
    ASSERT_TRUE(beside.question);
    EXPECT_EQ(beside.question->text,
              "SOF2 is running: it rewrites sof2mp.cfg when a setting changes and when it quits, so this change may be "
              "lost. Write anyway?");
}

}  // namespace
}  // namespace sof2
