// SPDX-License-Identifier: MIT
// The watch over changes that wait, alone, on a fake clock: nothing is
// written while the game runs, while the file still moves, or while the
// windows are busy; once the game has quit and its last write has settled,
// everything that waits is written once.
#include <gtest/gtest.h>

#include <chrono>
#include <variant>

#include "forms/waiting_changes.h"
#include "name/set_name.h"
#include "support/fake_timer.h"
#include "support/memory_files.h"

namespace sof2 {
namespace {

using namespace std::chrono_literals;

TEST(WaitingChangesWatch, WritesOnceTheGameHasQuitAndItsFileHasSettled) {
    test::MemoryFiles files;
    test::FakeTimer timer;
    bool running = true;
    bool busy = false;
    FileStamp stamp{};
    auto clock = std::chrono::steady_clock::time_point{};
    int writes = 0;
    std::size_t shown = 99;
    WaitingStore store(files, "own", [] { return std::int64_t{0}; });
    WaitingChanges waiting(WaitingStore(files, "own", [] { return std::int64_t{0}; }),
                           {.timer = [&]() -> Timer& { return timer; },
                            .running = [&] { return running; },
                            .stamp = [&] { return std::optional(stamp); },
                            .busy = [&] { return busy; },
                            .writeAll =
                                [&] {
                                    ++writes;
                                    for (const auto& change : store.List()) store.Drop(change.number);
                                    return std::size_t{0};
                                },
                            .shown = [&](std::size_t count) { shown = count; },
                            .now = [&] { return clock; }});

    EXPECT_EQ(waiting.Add(NameChange("sof2mp.cfg", "New")), std::nullopt);
    EXPECT_EQ(shown, 1u);
    ASSERT_TRUE(timer.Running());
    const auto tickAfter = [&](std::chrono::milliseconds passed) {
        clock += passed;
        timer.Tick();
    };
    tickAfter(10s);
    EXPECT_EQ(writes, 0) << "the game runs";
    running = false;
    tickAfter(1s);
    tickAfter(1s);
    EXPECT_EQ(writes, 0) << "its last write may still be under way";
    stamp.size = 7;  // the game writes as it quits
    tickAfter(1500ms);
    EXPECT_EQ(writes, 0) << "the file moved a moment ago";
    busy = true;
    tickAfter(kQuitWriteSettles);
    EXPECT_EQ(writes, 0) << "a question of the windows is open";
    busy = false;
    tickAfter(1ms);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(shown, 0u);
    EXPECT_FALSE(timer.Running());
    tickAfter(10s);
    EXPECT_EQ(writes, 1);
}

}  // namespace
}  // namespace sof2
