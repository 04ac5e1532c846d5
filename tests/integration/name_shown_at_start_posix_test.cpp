// SPDX-License-Identifier: MIT
// The name the start-up shows is the one set-name writes over: a start, a
// set name, and the next start.
#include <gtest/gtest.h>

#include <string>

#include "name/set_name.h"
#include "support/game_running.h"
#include "support/recording_view.h"
#include "support/startup_in_a_prefix.h"
#include "support/temp_folder.h"
#include "support/windows_verbs.h"

namespace sof2 {
namespace {

using test::ReadBytes;
using test::RecordingView;
using test::WriteBytes;

constexpr char kOwnKey[] = "SOFTWARE\\Quorvane";

using StartupTest = test::StartupInAPrefix;

// A bind that renames stands inside quotes and must not decide the name shown,
// or one click on "set mp name" would write what it holds.
TEST_F(StartupTest, TheNameShownIsTheOneTheNextSaveKeeps) {
    WriteBytes(configFile, "seta name \"Alice\"\r\nbind F9 \"seta name Bob\"\r\n");
    registry.WriteRegString(kOwnKey, "MadeBackUp", "Yes");
    const auto startAndShow = [this] {
        RecordingView started;
        StartOn(registry, started);
        return started.calls.at(started.calls.size() - 2);
    };
    EXPECT_EQ(startAndShow(), "mpname Alice");
    test::SetMpName(configFile, "Carol^1", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(ReadBytes(configFile), "seta name \"Carol^1\"\r\nbind F9 \"seta name Bob\"\r\n");
    EXPECT_EQ(startAndShow(), "mpname Carol^1");
}

}  // namespace
}  // namespace sof2
