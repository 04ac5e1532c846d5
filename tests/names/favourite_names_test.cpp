// SPDX-License-Identifier: MIT
// The favourite names as kept in the program's own folder: in the player's
// order, numbers never given twice, read back whole, the user's alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/favourite_names.h"
#include "support/memory_files.h"

namespace sof2 {
namespace {

// Checks the kept list of favourite names on files in memory, where a second object on the same
// folder plays the next start of the program. Changes go through Add, Move and Remove, and this
// helper reads back the order, names without their numbers. Add answers with either the favourite
// or a sentence saying why there is none; Move and Remove answer with nothing when they succeed.
std::vector<std::string> Names(FavouriteNames& favourites) {
    std::vector<std::string> names;
    for (const auto& favourite : favourites.List()) names.push_back(favourite.name);
    return names;
}

TEST(FavouriteNames, KeptInTheirOrderAndReadBackWhole) {
    test::MemoryFiles files;
    FavouriteNames favourites(files, "own");
    for (const std::string name : {"^1A\tb", "\x01\\n", "C"})
        ASSERT_TRUE(std::holds_alternative<Favourite>(favourites.Add(name)));
    EXPECT_EQ(Names(favourites), (std::vector<std::string>{"^1A\tb", "\x01\\n", "C"}));
    // Places count from 0 here: the numbers 1, 2, 3 become 3, 1, 2, and sending 1 to place 99 then
    // gives 3, 2, 1.
    EXPECT_FALSE(favourites.Move(3, 0));
    EXPECT_FALSE(favourites.Move(1, 99)) << "past the end is the end";
    FavouriteNames again(files, "own");
    EXPECT_EQ(Names(again), (std::vector<std::string>{"C", "\x01\\n", "^1A\tb"}));
    EXPECT_TRUE(files.ownerOnly.contains(std::filesystem::path("own") / "favourite-names"));
    EXPECT_TRUE(files.privateFolders.contains("own"));
}

TEST(FavouriteNames, ANumberIsNeverGivenTwice) {
    test::MemoryFiles files;
    FavouriteNames favourites(files, "own");
    favourites.Add("A");
    favourites.Add("B");
    EXPECT_FALSE(favourites.Remove(2));
    // Only number 1 is left in the list, so counting on from the entries alone would give 2 again.
    const auto next = favourites.Add("C");
    ASSERT_TRUE(std::holds_alternative<Favourite>(next));
    EXPECT_EQ(std::get<Favourite>(next).id, 3u);
    EXPECT_EQ(favourites.HighestId(), 3u);
    EXPECT_EQ(favourites.Remove(2), "no favourite name numbered 2 is kept");
}

TEST(FavouriteNames, AListThatCannotBeKeptSaysWhy) {
    test::MemoryFiles files;
    FavouriteNames none = FavouriteNames::Unavailable(files, "neither XDG_STATE_HOME nor HOME is set");
    const auto added = none.Add("A");
    ASSERT_TRUE(std::holds_alternative<std::string>(added));
    EXPECT_EQ(std::get<std::string>(added), "neither XDG_STATE_HOME nor HOME is set");
    // With the lock busy, Add answers with a sentence, and the name must not show up in the list
    // either.
    files.lockBusy = true;
    FavouriteNames busy(files, "own");
    const auto held = busy.Add("A");
    ASSERT_TRUE(std::holds_alternative<std::string>(held));
    EXPECT_TRUE(std::get<std::string>(held).starts_with("another sof2name kept the list"))
        << std::get<std::string>(held);
    EXPECT_TRUE(busy.List().empty());
}

}  // namespace
}  // namespace sof2
