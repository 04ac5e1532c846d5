// SPDX-License-Identifier: MIT
// The program's commands as real processes: started at the same moment on
// one file, as a launcher's script, a clan's batch file and a terminal may,
// every command that ends with 0 has its change in the file and no other
// line is lost; started beside the game, a change waits for it to quit.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

extern char** environ;

namespace sof2 {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

constexpr int kRounds = 6;
constexpr int kBindsPerRound = 8;

pid_t Start(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// The exit status, or what ended the process otherwise.
std::string Ending(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return "not waited for";
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(WEXITSTATUS(status));
}

TEST(ConcurrentCommands, EveryCommandThatEndsWithZeroHasItsChangeInTheFile) {
    const TempFolder folder;
    const auto cfg = folder / "sof2mp.cfg";
    // The history of changes, which every command keeps, stays in the test's folder.
    const std::string stateFolder = (folder / "state").string();
    const test::ScopedEnvironment state("XDG_STATE_HOME", stateFolder.c_str());
    const std::string settings = "seta cl_run \"1\"\r\nseta name \"Old\"\r\nbind F5 \"say hi\"\r\n";
    WriteBytes(cfg, settings);
    const std::string program = SOF2_PROGRAM_PATH;

    std::vector<std::string> bound;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        struct Started {
            pid_t pid;
            std::string line;
        };
        std::vector<Started> started;
        for (int i = 0; i < kBindsPerRound; ++i) {
            // 48 keys the game knows: JOY1 to JOY32, then AUX1 to AUX16.
            const int n = round * kBindsPerRound + i;
            const std::string key = n < 32 ? "JOY" + std::to_string(n + 1) : "AUX" + std::to_string(n - 31);
            const std::string message = "m" + std::to_string(round) + std::to_string(i);
            started.push_back({Start({program, "bind", key, message, "--config", cfg.string()}),
                               "bind " + key + " \"say " + message + "\"\r\n"});
        }
        const std::string name = "Name" + std::to_string(round);
        started.push_back(
            {Start({program, "set-name", name, "--config", cfg.string()}), "seta name \"" + name + "\"\r\n"});

        for (const auto& command : started) {
            ASSERT_GT(command.pid, 0);
            EXPECT_EQ(Ending(command.pid), "status 0") << command.line;
        }
        for (std::size_t i = 0; i + 1 < started.size(); ++i) bound.push_back(started[i].line);

        const std::string file = ReadBytes(cfg);
        EXPECT_TRUE(file.starts_with("seta cl_run \"1\"\r\n" + started.back().line + "bind F5 \"say hi\"\r\n")) << file;
        for (const auto& line : bound) EXPECT_NE(file.find(line), std::string::npos) << line;
        const std::size_t lines = static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n'));
        EXPECT_EQ(lines, 3 + bound.size());
    }
}

// A config with a name, the program's own folder beside it, and a fake game
// there: a script named as the game's, which rewrites the file with its own
// lines as it quits, as the game does.
struct BesideTheGame : ::testing::Test {
    BesideTheGame() { WriteBytes(cfg, "seta name \"Old\"\r\n"); }

    void MakeGame(const std::string& waitsFor) {
        WriteBytes(game, "#!/bin/sh\n" + waitsFor +
                             "printf 'unbindall\\r\\nbind F1 \"+attack\"\\r\\nseta name \"Old\"\\r\\n' > \"$1\"\n");
        std::filesystem::permissions(game, std::filesystem::perms::owner_all);
    }

    const TempFolder folder;
    const std::filesystem::path cfg = folder / "sof2mp.cfg";
    const std::string stateFolder = (folder / "state").string();
    const test::ScopedEnvironment state{"XDG_STATE_HOME", stateFolder.c_str()};
    const std::filesystem::path game = folder / "SoF2MP.exe";
};

TEST_F(BesideTheGame, AChangeThatWaitsForTheGameIsWrittenOnTheGamesLastWrite) {
    MakeGame("sleep 3\n");

    const pid_t running = Start({game.string(), cfg.string()});
    ASSERT_GT(running, 0);
    const pid_t command = Start({SOF2_PROGRAM_PATH, "set-name", "New", "--when-game-quits", "--config", cfg.string()});
    ASSERT_GT(command, 0);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    int status = 0;
    EXPECT_EQ(::waitpid(command, &status, WNOHANG), 0) << "ended while the game ran";
    EXPECT_EQ(ReadBytes(cfg), "seta name \"Old\"\r\n");

    EXPECT_EQ(Ending(running), "status 0");
    EXPECT_EQ(Ending(command), "status 0");
    EXPECT_EQ(ReadBytes(cfg), "unbindall\r\nbind F1 \"+attack\"\r\nseta name \"New\"\r\n");
}

// The command that waits is killed before the game quits: its change is
// kept, and the next command, once the game has quit, writes it on top of
// the game's own lines.
TEST_F(BesideTheGame, AChangeWhoseCommandWasKilledIsWrittenByTheNext) {
    const auto quit = folder / "quit";
    MakeGame("while [ ! -e \"$2\" ]; do sleep 0.1; done\n");

    const pid_t running = Start({game.string(), cfg.string(), quit.string()});
    ASSERT_GT(running, 0);
    const pid_t command = Start({SOF2_PROGRAM_PATH, "set-name", "New", "--when-game-quits", "--config", cfg.string()});
    ASSERT_GT(command, 0);
    const auto kept = folder / "state" / "sof2name" / "waiting";
    for (int i = 0; i < 100 && ReadBytes(kept).find("name New") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(command, SIGKILL);
    EXPECT_EQ(Ending(command), "signal 9");

    WriteBytes(quit, "");
    EXPECT_EQ(Ending(running), "status 0");
    EXPECT_EQ(ReadBytes(cfg), "unbindall\r\nbind F1 \"+attack\"\r\nseta name \"Old\"\r\n");
    const pid_t next = Start({SOF2_PROGRAM_PATH, "history", "--config", cfg.string()});
    ASSERT_GT(next, 0);
    EXPECT_EQ(Ending(next), "status 0");
    EXPECT_EQ(ReadBytes(cfg), "unbindall\r\nbind F1 \"+attack\"\r\nseta name \"New\"\r\n");
    EXPECT_EQ(ReadBytes(kept).find("name New"), std::string::npos) << "written once, no longer waiting";
}

}  // namespace
}  // namespace sof2
