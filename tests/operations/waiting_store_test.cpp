// SPDX-License-Identifier: MIT
// The changes that wait for the game, on files in memory: kept in order with
// numbers never given twice, read back as kept, and each written once by
// whoever claims it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/waiting_store.h"
#include "support/memory_files.h"

namespace sof2 {
namespace {

const std::filesystem::path kOwn = "own";

WaitingChange Change(std::string shown, std::vector<std::string> words) {
    return {.configFile = std::filesystem::path("game") / "sof2mp.cfg",
            .verb = "bind",
            .words = std::move(words),
            .shown = std::move(shown)};
}

class WaitingStoreTest : public ::testing::Test {
protected:
    std::uint64_t Add(WaitingChange change) {
        auto kept = store.Add(std::move(change));
        EXPECT_TRUE(std::holds_alternative<std::uint64_t>(kept));
        return std::holds_alternative<std::uint64_t>(kept) ? std::get<std::uint64_t>(kept) : 0;
    }
    std::vector<std::uint64_t> Numbers() {
        std::vector<std::uint64_t> numbers;
        for (const auto& change : store.List()) numbers.push_back(change.number);
        return numbers;
    }

    test::MemoryFiles files;
    std::int64_t clock = 1'800'000'000;
    WaitingStore store{files, kOwn, [this] { return clock++; }};
};

// Words with tabs, line ends and the game's symbols come back as kept.
TEST_F(WaitingStoreTest, ChangesComeBackAsKeptInTheOrderMade) {
    const auto hostile = Change("bind F5 'a\tb'", {"F5", "global", "a\tb\r\n\x01\\", "ask"});
    auto without = Change("name x", {"x"});
    without.withoutHistory = true;
    EXPECT_EQ(Add(hostile), 1u);
    EXPECT_EQ(Add(without), 2u);
    const auto listed = WaitingStore(files, kOwn, [] { return std::int64_t{0}; }).List();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].words, hostile.words);
    EXPECT_EQ(listed[0].shown, hostile.shown);
    EXPECT_EQ(listed[0].time, 1'800'000'000);
    EXPECT_FALSE(listed[0].withoutHistory);
    EXPECT_TRUE(listed[1].withoutHistory);
    EXPECT_EQ(files.ownerOnly.size(), 1u) << "the list is its user's alone";
    EXPECT_TRUE(files.privateFolders.contains(kOwn));
}

TEST_F(WaitingStoreTest, ANumberIsNeverGivenTwice) {
    Add(Change("a", {"a"}));
    Add(Change("b", {"b"}));
    EXPECT_TRUE(store.Drop(2));
    EXPECT_EQ(Add(Change("c", {"c"})), 3u) << "the dropped number is not given again";
    EXPECT_FALSE(store.Drop(2)) << "it no longer waits";
    EXPECT_EQ(Numbers(), (std::vector<std::uint64_t>{1, 3}));
}

// What the writer says is done goes; what it keeps stays; what another took
// first is gone; what waits behind a held list is not written.
TEST_F(WaitingStoreTest, EachChangeIsWrittenOnceByWhoeverClaimsIt) {
    const auto first = Add(Change("a", {"a"}));
    const auto second = Add(Change("b", {"b"}));
    int written = 0;
    EXPECT_EQ(store.WriteIfWaiting(first, [&](const WaitingChange&) { return ++written, false; }),
              WaitingStore::Claim::Kept);
    EXPECT_EQ(Numbers(), (std::vector<std::uint64_t>{first, second}));
    EXPECT_EQ(store.WriteIfWaiting(first, [&](const WaitingChange&) { return ++written, true; }),
              WaitingStore::Claim::Done);
    EXPECT_EQ(store.WriteIfWaiting(first, [&](const WaitingChange&) { return ++written, true; }),
              WaitingStore::Claim::Gone);
    EXPECT_EQ(written, 2);

    files.lockBusy = true;
    EXPECT_EQ(store.WriteIfWaiting(second, [&](const WaitingChange&) { return ++written, true; }),
              WaitingStore::Claim::Refused);
    EXPECT_EQ(written, 2);
    files.lockBusy = false;
    EXPECT_EQ(Numbers(), std::vector<std::uint64_t>{second});
}

TEST_F(WaitingStoreTest, AStoreThatKeepsNothingSaysWhy) {
    auto none = WaitingStore::Unavailable(files, "there is no history of changes to keep it beside");
    const auto kept = none.Add(Change("a", {"a"}));
    ASSERT_TRUE(std::holds_alternative<std::string>(kept));
    EXPECT_EQ(std::get<std::string>(kept), "there is no history of changes to keep it beside");
    EXPECT_TRUE(none.List().empty());
    EXPECT_TRUE(files.files.empty());
}

}  // namespace
}  // namespace sof2
