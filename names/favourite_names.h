// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "operations/change_history.h"
#include "platform/file_system.h"

namespace sof2 {

// A name the player keeps to use again, as the game's bytes that a name
// line can hold, with a number of its own that names the file the game runs
// to take it; a number is never given twice.
struct Favourite {
    std::uint64_t id = 0;
    std::string name;
    bool operator==(const Favourite&) const = default;
};

// The player's favourite names, in the player's order: one list for the
// player, kept in the program's own folder, the user's alone. Each change
// reads and writes the list whole, under its lock, so that the windows and a
// command never lose each other's.
class FavouriteNames {
public:
    FavouriteNames(FileSystem& files, std::filesystem::path ownFolder);
    // A list that keeps nothing, and says why.
    static FavouriteNames Unavailable(FileSystem& files, std::string why);

    const std::optional<std::string>& unavailable() const { return unavailable_; }
    std::vector<Favourite> List();
    // The highest number given so far; 0 before any.
    std::uint64_t HighestId() { return Read().next - 1; }
    // The new favourite, last; or why it could not be kept.
    std::variant<Favourite, std::string> Add(std::string name);
    // Why not, where it could not be changed; none once it is. An id the
    // list does not hold changes nothing, and says so.
    std::optional<std::string> Remove(std::uint64_t id);
    // To place to (counted from 0), the others keeping their order.
    std::optional<std::string> Move(std::uint64_t id, std::size_t to);

private:
    struct Kept {
        std::uint64_t next = 1;
        std::vector<Favourite> names;
    };
    Kept Read();
    std::optional<std::string> Write(const Kept& kept);
    // Runs change on the list under its lock and writes what it left; why not.
    template <class Change>
    std::optional<std::string> Changed(Change change);
    std::filesystem::path File() const { return folder_ / "favourite-names"; }

    FileSystem& files_;
    std::filesystem::path folder_;
    std::optional<std::string> unavailable_;
};

// Why a number is not one the list holds, as the player reads it.
std::string NoFavouriteNumbered(std::uint64_t id);

// The list in the program's own folder that the history keeps its versions
// in; one that keeps nothing, and says why, where the history has none.
FavouriteNames FavouritesBeside(const ChangeHistory& history, FileSystem& files);

}  // namespace sof2
