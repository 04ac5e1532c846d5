// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "operations/file_reports.h"
#include "operations/notes.h"
#include "support/generated_config.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace sof2 {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> OtherEntries(const std::filesystem::path& folder, const std::filesystem::path& keep) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path() != keep) names.push_back(entry.path().filename().string());
    return names;
}

LineBuffer LinesOf(const std::string& bytes) {
    LineBuffer lines;
    test::AppendLines(lines, bytes);
    return lines;
}

// A child saves two contents in turn, for ever; it is killed at a random
// moment, and the file must then hold one of them whole.
TEST(StoreCrashSafety, KilledSavesLeaveTheOldOrTheNewFileWhole) {
    constexpr int kKills = 220;
    test::TempFolder folder;
    const auto cfg = folder / "sof2mp.cfg";
    const std::string contents[] = {test::GeneratedConfig(80000, 1), test::GeneratedConfig(75000, 2)};
    const LineBuffer buffers[] = {LinesOf(contents[0]), LinesOf(contents[1])};
    ASSERT_NE(contents[0], contents[1]);

    Notes notes;
    const auto started = Clock::now();
    ASSERT_TRUE(SaveAndReport(buffers[1], cfg, notes, SystemFileAccess()));
    ASSERT_TRUE(SaveAndReport(buffers[0], cfg, notes, SystemFileAccess()));
    const auto oneSave = (Clock::now() - started) / 2;

    // Kills spread over about two saves, from the first moment on.
    std::mt19937 random(20260101);
    std::uniform_int_distribution<long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(oneSave * 2).count());
    int killsLeavingATemp = 0;
    for (int round = 0; round < kKills; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            Notes childNotes;
            (void)!write(ready[1], "r", 1);
            for (int turn = round + 1;; ++turn)
                if (!SaveAndReport(buffers[turn % 2], cfg, childNotes, SystemFileAccess())) _exit(1);
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save in the child failed";

        const std::string now = test::ReadBytes(cfg);
        ASSERT_TRUE(now == contents[0] || now == contents[1])
            << "kill " << round << " left " << now.size() << " bytes that are neither content";
        // A kill between creating the temporary file and the rename leaves it;
        // the next save removes it, so there is never more than one.
        const auto others = OtherEntries(folder.path(), cfg);
        ASSERT_LE(others.size(), 1u) << "stray files accumulate";
        if (!others.empty()) {
            EXPECT_TRUE(others[0].starts_with(".sof2mp.cfg.sof2name-")) << others[0];
            ++killsLeavingATemp;
        }
    }
    // The kills must have landed in the middle of writes, or the test shows nothing.
    EXPECT_GT(killsLeavingATemp, 0);
    std::printf("%d kills, %d in the middle of a write; one save took %lld ms\n", kKills, killsLeavingATemp,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(oneSave).count()));

    ASSERT_TRUE(SaveAndReport(buffers[0], cfg, notes, SystemFileAccess()));
    EXPECT_TRUE(OtherEntries(folder.path(), cfg).empty());
}

}  // namespace
}  // namespace sof2
