// SPDX-License-Identifier: MIT
// What a refusal says, in the windows and at the command line: one table
// for every reason, so that the words stand once.
#include <gtest/gtest.h>

#include <string>

#include "operations/outcome.h"

namespace sof2 {
namespace {

using Reason = Outcome::Reason;

TEST(RefusalWords, EachReasonIsSaidOnceForTheWindowsAndOnceForScripts) {
    struct Case {
        Reason reason;
        std::string why;
        std::string heading;
        std::string box;   // the windows
        std::string line;  // the command line
    };
    const Case cases[] = {
        {Reason::Unwritable, "the name holds a double quote", "error: the name was not set",
         "error: the name was not set\r\n\r\nThe name holds a double quote.\r\n\r\nNothing was written.",
         "the name holds a double quote. Nothing was written."},
        {Reason::GameRuns, "SOF2 is running: this change may be lost", "", "",
         "SOF2 is running: this change may be lost. Nothing was written; --force writes all the same, "
         "--when-game-quits writes once the game has quit."},
        {Reason::KeyBound, "F5 is bound already, by 1 line of the file: bind F5 \"say hi\"", "",
         "F5 is bound already, by 1 line of the file: bind F5 \"say hi\". Nothing was written.",
         "F5 is bound already, by 1 line of the file: bind F5 \"say hi\". Nothing was written; --replace replaces "
         "every line that binds it."},
        {Reason::BoundNowhere, "F5 is bound by no line of the file", "",
         "F5 is bound by no line of the file. Nothing was written.",
         "F5 is bound by no line of the file. Nothing was written."},
        {Reason::Cancelled, "aborted bind", "", "aborted bind", "aborted bind"},
        {Reason::Cancelled, "", "", "", ""},
        {Reason::NotKept, "error: could not write the file\r\n\r\nNothing was written.", "", "",
         "error: could not write the file\r\n\r\nNothing was written.\n--without-history makes the change all the "
         "same, with no way to undo it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Outcome refused = Refusal(c.reason, c.why, c.heading);
        EXPECT_EQ(refused.status, Outcome::Status::Refused);
        EXPECT_EQ(RefusalBox(refused), c.box);
        EXPECT_EQ(RefusalLine(refused), c.line);
    }
}

// What shows the file shows it anew where it changed or was found other
// than shown, not where the player only said no.
TEST(RefusalWords, TheListIsShownAnewOnlyWhereTheFileIsOtherThanShown) {
    EXPECT_TRUE(ShowAnew({.status = Outcome::Status::Done}));
    EXPECT_TRUE(ShowAnew(Refusal(Reason::BoundNowhere, "x")));
    EXPECT_TRUE(ShowAnew(Refusal(Reason::OtherMessage, "x")));
    EXPECT_FALSE(ShowAnew(Refusal(Reason::Cancelled, "")));
    EXPECT_FALSE(ShowAnew(Refusal(Reason::GameRuns, "x")));
    EXPECT_FALSE(ShowAnew({.status = Outcome::Status::Failed}));
}

}  // namespace
}  // namespace sof2
