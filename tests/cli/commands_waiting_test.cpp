// SPDX-License-Identifier: MIT
// Changes that wait for the game to quit, at the command line: listed,
// dropped, and written by the next command that finds them once the game
// has quit, whichever program kept them.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "binds/bind_message.h"
#include "cli/commands.h"
#include "name/set_name.h"
#include "support/memory_files.h"
#include "support/test_command_host.h"

namespace sof2 {
namespace {

namespace fs = std::filesystem;

const fs::path kFile = fs::path("game") / "sof2mp.cfg";

class WaitingCommandsTest : public ::testing::Test {
protected:
    WaitingCommandsTest() {
        host.files = &files;
        host.history = &history;
        host.waiting = &store;
        files.files[kFile] = "seta name \"Old\"\r\n";
    }
    test::CommandOutcome Run(const std::vector<std::string>& words) { return test::RunOnFile(host, words, kFile); }
    void Keep(WaitingChange change) {
        ASSERT_TRUE(std::holds_alternative<std::uint64_t>(store.Add(std::move(change))));
    }

    test::MemoryFiles files;
    ChangeHistory history{files, "own", [] { return std::int64_t{1'800'000'000}; }};
    WaitingStore store = history.WaitingBeside();
    test::TestCommandHost host;
};

TEST_F(WaitingCommandsTest, TheNextCommandWritesWhatWaitsOnceTheGameHasQuit) {
    Keep(NameChange(kFile, "Kept"));
    Keep(BindChange(kFile, {"F5", Chat::Team, "gg"}, ReplaceBound::No));

    // While the game runs, a command says that they wait, and does its own job.
    host.running = true;
    const auto listed = Run({"binds"});
    EXPECT_EQ(listed.status, kDone);
    EXPECT_EQ(listed.err,
              "sof2name: 2 changes wait for SOF2 to quit, to be written then (sof2name waiting lists them).\n");
    EXPECT_EQ(files.files[kFile], "seta name \"Old\"\r\n");

    const auto waiting = test::RunCommand(host, {"waiting"});
    EXPECT_EQ(waiting.status, kDone);
    const std::string file = DisplayPath(kFile);
    EXPECT_TRUE(waiting.out.starts_with("1\t")) << waiting.out;
    EXPECT_NE(waiting.out.find("\tname Kept\t" + file + "\n2\t"), std::string::npos) << waiting.out;
    EXPECT_TRUE(waiting.out.ends_with("\tbind F5 'gg' (team)\t" + file + "\n")) << waiting.out;

    // Once it has quit, the next command writes them first, in order.
    host.running = false;
    const auto after = Run({"binds"});
    EXPECT_EQ(after.status, kDone);
    EXPECT_EQ(files.files[kFile], "seta name \"Kept\"\r\nbind F5 \"say_team gg\"\r\n");
    EXPECT_EQ(after.err,
              "sof2name: a change that waited for SOF2 to quit: multiplayer name set to Kept\n"
              "sof2name: a change that waited for SOF2 to quit: team message: 'gg' was bound to F5\n");
    EXPECT_EQ(after.out, "team: gg bind: F5\n");
    EXPECT_TRUE(store.List().empty());
    EXPECT_EQ(history.Entries(kFile).size(), 2u);
}

TEST_F(WaitingCommandsTest, AWaitingChangeIsDroppedByItsNumber) {
    Keep(NameChange(kFile, "Never"));
    host.running = true;
    EXPECT_EQ(test::RunCommand(host, {"drop", "7"}).status, kUsage);
    const auto dropped = test::RunCommand(host, {"drop", "1"});
    EXPECT_EQ(dropped.status, kDone);
    EXPECT_EQ(dropped.out, "change 1 no longer waits\n");
    EXPECT_TRUE(store.List().empty());
    host.running = false;
    EXPECT_EQ(Run({"binds"}).err, "");
    EXPECT_EQ(files.files[kFile], "seta name \"Old\"\r\n");
    EXPECT_EQ(test::RunCommand(host, {"waiting", "--config", "x.cfg"}).status, kUsage);
}

// The list is a file on disk: a change in it that the file cannot hold is
// said and written not.
TEST_F(WaitingCommandsTest, AChangeTheFileCannotHoldIsNotWrittenFromTheList) {
    WaitingChange hostile = NameChange(kFile, "x\";quit;\"");
    Keep(hostile);
    const auto outcome = Run({"binds"});
    EXPECT_EQ(files.files[kFile], "seta name \"Old\"\r\n");
    EXPECT_EQ(outcome.err,
              "sof2name: a change that waited for SOF2 to quit: A change that waited for SOF2 to quit could not be "
              "read back (name x\";quit;\"). Nothing was written for it.\n");
    EXPECT_TRUE(store.List().empty());
}

}  // namespace
}  // namespace sof2
