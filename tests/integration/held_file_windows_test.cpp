// SPDX-License-Identifier: MIT
// Set-name on a file that another process holds: a short hold is waited
// out, a long one leaves the file whole and says why.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "name/set_name.h"
#include "support/game_running.h"
#include "support/held_file.h"
#include "support/line_store_fixture.h"
#include "support/windows_verbs.h"

namespace sof2 {
namespace {

using test::EntriesIn;
using test::ReadBytes;
using test::WriteBytes;

// The bind line is there to show that a set-name changes the name line alone and keeps the rest,
// CRLF ends included.
const std::string kOld = "seta name \"Old\"\r\nbind F5 \"say gg\"\r\n";

using HeldFileTest = test::LineStoreTest;

TEST_F(HeldFileTest, AShortHoldIsWaitedOut) {
    WriteBytes(cfg, kOld);
    const test::HeldFile hold(cfg, 1200);
    // Without a hold in place the set-name would succeed at once and the test would pass without
    // any wait.
    ASSERT_TRUE(hold.holding());
    test::SetMpName(cfg, "Held^1", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: multiplayer name set to Held^1"});
    EXPECT_EQ(ReadBytes(cfg), "seta name \"Held^1\"\r\nbind F5 \"say gg\"\r\n");
    EXPECT_EQ(EntriesIn(folder.path()), 2u) << "no temporary file is left: the file and sof2name.cfg";
}

TEST_F(HeldFileTest, ALongHoldLeavesTheFileWholeAndSaysWhy) {
    WriteBytes(cfg, kOld);
    // Ten times the short hold, so that set-name gives up while the file is still held.
    const test::HeldFile hold(cfg, 12000);
    ASSERT_TRUE(hold.holding());
    test::SetMpName(cfg, "Held^1", dialogs, test::GameNotRunning, SystemFileAccess());
    // Stops the test here on an empty transcript, since the checks below index its first entry.
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    const std::string said = "message: error: could not read the file\r\n\r\n" + DisplayPath(cfg) +
                             "\r\n\r\nAnother program has the file open. Try again in a moment.";
    EXPECT_TRUE(dialogs.transcript[0].starts_with(said)) << dialogs.transcript[0];
    EXPECT_TRUE(dialogs.transcript[0].ends_with("\r\n\r\nNothing was changed.")) << dialogs.transcript[0];
    // Must run before the hold ends: it shows that set-name gave up by itself and did not fail for
    // some other reason after the release.
    EXPECT_TRUE(test::HeldAgainstReplace(cfg)) << "the hold outlasted the wait";
    hold.Ended();
    EXPECT_EQ(ReadBytes(cfg), kOld);
    // One entry, not the two of a successful save: the failed set-name made no sof2name.cfg
    // either.
    EXPECT_EQ(EntriesIn(folder.path()), 1u) << "no temporary file is left";

    // The transcript grows across calls, so the old error would otherwise stand before the new
    // message.
    dialogs.transcript.clear();
    test::SetMpName(cfg, "Later", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: multiplayer name set to Later"});
    EXPECT_EQ(ReadBytes(cfg), "seta name \"Later\"\r\nbind F5 \"say gg\"\r\n");
}

}  // namespace
}  // namespace sof2
