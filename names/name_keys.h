// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "names/favourite_names.h"
#include "operations/answers.h"
#include "operations/outcome.h"
#include "operations/verb.h"
#include "operations/waiting_store.h"
#include "store/line_buffer.h"

namespace sof2 {

// A key of the config file that changes the player's name in the game, by
// what it runs: the name set last, a favourite's, or the favourites in turn.
struct NameKey {
    enum class Takes { NameSetLast, Favourite, InTurn };
    std::string key;  // as its line writes it
    Takes takes = Takes::NameSetLast;
    std::uint64_t id = 0;  // Favourite: the favourite's number
    bool operator==(const NameKey&) const = default;
};

// The keys that lines bind to the program's own files, in file order.
std::vector<NameKey> NameKeysIn(const LineBuffer& lines);
// The same of the config file, where it is an ordinary file; none else,
// and what its read told.
std::vector<NameKey> NameKeysOfFile(const std::filesystem::path& configFile, Notes& notes, FileSystem& files);
// The keys among them that switch to favourite id, UTF-8, in file order.
std::vector<std::string> KeysSwitchingTo(const std::vector<NameKey>& keys, std::uint64_t id);

// The keys, as the viewer lists them, UTF-8: "name set last bind: F9",
// "name: ^1Foo bind: F6", "names in turn bind: F8"; a favourite's name as its
// file sets it.
std::vector<std::string> NameKeyItems(const std::vector<NameKey>& keys, const std::filesystem::path& configFile,
                                      FileSystem& files);
// The count above the viewer's list of them.
std::string NameKeyCountCaption(std::size_t count);

// What a listed item runs, for the viewer's remove: the key and the command.
struct NameKeyItem {
    std::string key;      // UTF-8
    std::string command;  // the game's bytes
};
std::optional<NameKeyItem> NameKeyOfItem(const NameKey& key);

// take-key and main's "key to take the name now": the key runs the file that
// set mp name writes (exec sof2name), in the place of the lines that bind
// it, as answered, and of any other key of ours that did so.
// The key as given (UTF-8), or else asked for (the answers' key).
struct TakeKeyRequest {
    std::optional<std::string> key{};
};
std::optional<Outcome> RequestRefusal(const TakeKeyRequest& request);
Outcome TakeKey(const TakeKeyRequest& request, const Answers& answers, const VerbContext& context);

// A favourite put on a key: the key runs the favourite's file. Its file is
// written first, so that the key takes the name from its first press.
struct FavouriteKeyRequest {
    std::uint64_t id = 0;
    std::optional<std::string> key{};
};
std::optional<Outcome> RequestRefusal(const FavouriteKeyRequest& request);
Outcome PutFavouriteOnKey(const FavouriteKeyRequest& request, FavouriteNames& favourites, const Answers& answers,
                          const VerbContext& context);

// One key that steps through the favourites in their order, round to the
// first (vstr), with the setting that starts the round.
struct InTurnKeyRequest {
    std::optional<std::string> key{};
};
std::optional<Outcome> RequestRefusal(const InTurnKeyRequest& request);
Outcome InTurnKey(const InTurnKeyRequest& request, FavouriteNames& favourites, const Answers& answers,
                  const VerbContext& context);

// The three as changes that wait for the game to quit.
inline constexpr char kTakeKeyVerb[] = "take-key";
inline constexpr char kFavouriteKeyVerb[] = "name-key";
inline constexpr char kInTurnKeyVerb[] = "names-key";

}  // namespace sof2
