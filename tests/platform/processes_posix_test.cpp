// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/processes.h"
#include "support/temp_folder.h"

namespace sof2 {
namespace {

// sleep started from program, showing argv0 as its first command word; gone
// when this goes out of scope.
class SleepingProcess {
public:
    SleepingProcess(const std::filesystem::path& program, std::string argv0) {
        std::string seconds = "60";
        // argv needs writable characters, which is why seconds is a local string, and the array
        // must end in nullptr.
        char* argv[] = {argv0.data(), seconds.data(), nullptr};
        // The file to run and the first command word are given separately, so a case can put the
        // game's name in either one. ShowsItself needs the pid_ that a successful posix_spawn
        // fills in, hence the order around &&.
        started_ = posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environ) == 0 && ShowsItself(argv0);
    }
    ~SleepingProcess() {
        if (!started_) return;
        kill(pid_, SIGKILL);
        // Reaps the killed child. Until then it would stay in the process table as a zombie, where
        // the next case's check could still meet it.
        waitpid(pid_, nullptr, 0);
    }
    // A copy would kill and wait for the same pid a second time.
    SleepingProcess(const SleepingProcess&) = delete;
    SleepingProcess& operator=(const SleepingProcess&) = delete;
    bool started() const { return started_; }

private:
    // posix_spawn returns while the new program may still be setting up its
    // command line, and its name with it.
    bool ShowsItself(const std::string& argv0) const {
        const auto cmdline = std::filesystem::path("/proc") / std::to_string(pid_) / "cmdline";
        // 500 tries 10 ms apart give the child about five seconds.
        for (int tries = 0; tries < 500; ++tries) {
            std::ifstream in(cmdline, std::ios::binary);
            const std::string shown{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // Linux ends each argument in cmdline with a NUL, so argv0 "sleep" must show as sleep,
            // NUL, 60, NUL.
            if (shown == argv0 + '\0' + "60" + '\0') return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    pid_t pid_ = 0;
    bool started_ = false;
};

const std::filesystem::path kSleep = "/bin/sleep";

TEST(IsProgramRunning, FindsTheGameByNameOrFirstCommandWord) {
    const test::TempFolder folder;
    // Linux names a process after the file name it was started by, so a link to sleep is enough to
    // give it the game's name.
    for (const char* name : {"SoF2MP.exe", "sof2mp.exe", "NotSoF2MP.exe"})
        std::filesystem::create_symlink(kSleep, folder / name);
    struct Case {
        const char* what;
        std::filesystem::path program;  // its file name becomes the process's name
        std::string argv0;
        bool running;
    };
    // Either the process's name or the last part of its first command word may match, in any case
    // and with either kind of slash. A longer name that merely ends in the game's, or a folder of
    // that name, must not.
    const Case cases[] = {
        {"named so", folder / "SoF2MP.exe", "sleep", true},
        {"named so in other case", folder / "sof2mp.exe", "sleep", true},
        {"a Windows path as Wine shows it", kSleep, "C:\\Games\\SOF2\\SoF2MP.exe", true},
        {"a Unix path in other case", kSleep, "/games/sof2/SOF2MP.EXE", true},
        {"a longer name", folder / "NotSoF2MP.exe", "C:\\Games\\NotSoF2MP.exe", false},
        {"the name as a folder", kSleep, "/games/SoF2MP.exe/sleep", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Run in each round, this also shows that the previous case's process is gone.
        ASSERT_FALSE(IsProgramRunning("SoF2MP.exe")) << "a game is running already";
        const SleepingProcess process(c.program, c.argv0);
        ASSERT_TRUE(process.started());
        EXPECT_EQ(IsProgramRunning("SoF2MP.exe"), c.running);
    }
    EXPECT_FALSE(IsProgramRunning("SoF2MP.exe"));
}

}  // namespace
}  // namespace sof2
