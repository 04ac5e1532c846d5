// SPDX-License-Identifier: MIT
// One history of changes, kept by the windows' operations and the command
// line alike: the changes of both listed in one order, and any of them put
// back by the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "support/command_history.h"
#include "support/game_running.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/windows_verbs.h"

namespace sof2 {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// The same file changed by the windows' verbs beside the commands.
class HistoryTest : public test::CommandHistoryTest {
protected:
    void SetNameInTheWindows(const std::string& name) {
        test::ScriptedDialogs dialogs;
        test::SetMpName(cfg, name, dialogs, test::GameNotRunning, SystemFileAccess(), &history);
    }
    void BindInTheWindows(const std::string& key, const std::string& message, bool replace) {
        test::ScriptedDialogs dialogs;
        dialogs.promptAnswers = {key, "y"};
        if (replace) dialogs.yesNoAnswers = {true};
        test::BindMessage(cfg, message, dialogs, test::GameNotRunning, SystemFileAccess(), &history);
    }
};

// Ten changes from both programs, listed newest first; a version put back
// byte for byte, listed itself and undone in turn.
TEST_F(HistoryTest, TenChangesAreListedAndAnyCanBeUndone) {
    // Lone LF ends and a last line without an end: a version is the file's
    // bytes, not its lines.
    WriteBytes(cfg, "seta name \"^1Old\"\nbind F5 \"say hi\"");
    std::vector<std::string> before;
    const auto change = [&](const std::function<void()>& make) {
        before.push_back(ReadBytes(cfg));
        make();
    };
    change([&] { SetNameInTheWindows("^2New"); });
    change([&] { EXPECT_EQ(Command({"bind", "F6", "gg"}).status, kDone); });
    change([&] { BindInTheWindows("F7", "go", false); });
    change([&] { EXPECT_EQ(Command({"bind", "F5", "hey", "--replace"}).status, kDone); });
    change([&] { BindInTheWindows("F6", "rush", true); });
    change([&] { EXPECT_EQ(Command({"unbind", "F7"}).status, kDone); });
    change([&] { EXPECT_EQ(Command({"set-name", "Tab\tName"}).status, kDone); });
    change([&] { SetNameInTheWindows("Third"); });
    change([&] { EXPECT_EQ(Command({"bind", "--team", "KP_5", "cover"}).status, kDone); });
    change([&] { EXPECT_EQ(Command({"unbind", "F5"}).status, kDone); });

    const std::vector<std::string> words = {
        "F5 unbound",
        "bind KP_5 'cover' (team) added",
        "name Tab\tName \u2192 Third",
        "name ^2New \u2192 Tab\tName",
        "F7 unbound",
        "bind F6 'rush' (team), F6 replaced",
        "bind F5 'hey' (global), F5 replaced",
        "bind F7 'go' (team) added",
        "bind F6 'gg' (global) added",
        "name ^1Old \u2192 ^2New",
    };
    EXPECT_EQ(Words(), words);

    const auto listed = Command({"history"});
    EXPECT_EQ(listed.status, kDone);
    std::istringstream lines(listed.out);
    std::string first;
    std::getline(lines, first);
    EXPECT_TRUE(first.starts_with("10\t")) << first;
    EXPECT_TRUE(first.ends_with("\tF5 unbound")) << first;
    EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 10);

    const auto restored = Command({"restore", "3"});
    EXPECT_EQ(restored.status, kDone);
    EXPECT_EQ(restored.out, "the file is as it was before change 3\n");
    EXPECT_EQ(ReadBytes(cfg), before[2]);
    EXPECT_EQ(Words().front(), "restored as before change 3");

    // The restore is a change of its own, and can be undone.
    EXPECT_EQ(Command({"restore", "11"}).status, kDone);
    EXPECT_EQ(Command({"restore", "1"}).status, kDone);
    EXPECT_EQ(ReadBytes(cfg), before[0]);
}

}  // namespace
}  // namespace sof2
