// SPDX-License-Identifier: MIT
// The viewer's remove: the lines that bind the key go, but only while the
// key binds the message the player picked; the game may have rebound it
// since the list was filled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binds/unbind.h"
#include "support/game_running.h"
#include "support/memory_files.h"
#include "support/scripted_dialogs.h"
#include "support/windows_verbs.h"

namespace sof2 {
namespace {

// Runs the viewer's remove for F5 and the message 'gg' on a file in memory, with Yes as the
// answer, and compares the file, the transcript and whether the list is to be shown anew. The
// question comes first even where nothing binds F5, so a remove that cannot be done is reported
// only after the Yes, as a second entry, and leaves the file unchanged.
const std::filesystem::path kFile = std::filesystem::path("game") / "sof2mp.cfg";
const std::string kQuestion =
    "ask: Remove the message 'gg' bound to F5?\r\n\r\nEvery line of sof2mp.cfg that binds F5 goes.";

TEST(RemoveBoundMessage, RemovesOnlyWhatThePlayerPicked) {
    struct Case {
        const char* what;
        std::string now;  // the file as the remove finds it
        std::string after;
        std::vector<std::string> said;
    };
    // One line with the message is enough for every line of the key to go: in the second case f5
    // still binds 'gg', so the bind to 'say other' goes with it. The same message on F6 does not
    // count for F5. A key bound to something else and a key bound nowhere get different messages.
    const Case cases[] = {
        {"as listed", "bind F5 \"say gg\"\r\nbind F6 \"say hi\"\r\n", "bind F6 \"say hi\"\r\n", {kQuestion}},
        {"bound twice, the message in one of them",
         "bind f5 \"say_team gg\"\r\nbind F5 \"say other\"\r\nx\r\n",
         "x\r\n",
         {kQuestion}},
        {"rebound by the game since",
         "bind F5 \"say other\"\r\n",
         "bind F5 \"say other\"\r\n",
         {kQuestion,
          "message: F5 no longer binds the message 'gg': sof2mp.cfg has changed since the list was shown (the game "
          "rewrites it when a setting changes and as it quits). Nothing was removed; the list shows the file as it "
          "is now."}},
        {"the message now on another key",
         "bind F6 \"say gg\"\r\nbind F5 \"+attack\"\r\n",
         "bind F6 \"say gg\"\r\nbind F5 \"+attack\"\r\n",
         {kQuestion,
          "message: F5 no longer binds the message 'gg': sof2mp.cfg has changed since the list was shown "
          "(the game rewrites it when a setting changes and as it quits). Nothing was removed; the list "
          "shows the file as it is now."}},
        {"bound nowhere",
         "echo say gg\r\n",
         "echo say gg\r\n",
         {kQuestion,
          "message: No line of sof2mp.cfg binds F5: the message was listed from a line that binds no key, "
          "or the file has changed since. Nothing was written."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::MemoryFiles files;
        test::FakeElevation elevation;
        test::ScriptedDialogs dialogs;
        files.files[kFile] = c.now;
        dialogs.yesNoAnswers = {true};
        const auto outcome =
            test::RemoveBoundMessage(kFile, "F5", "gg", dialogs, test::GameNotRunning, {files, elevation});
        EXPECT_EQ(files.files[kFile], c.after);
        EXPECT_EQ(dialogs.transcript, c.said);
        // Holds for the refused removes too, since there the list on show no longer matches the
        // file.
        EXPECT_TRUE(ShowAnew(outcome)) << "the list shows the file as it is";
    }
}

}  // namespace
}  // namespace sof2
