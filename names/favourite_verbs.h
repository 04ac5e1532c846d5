// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "names/favourite_names.h"
#include "operations/outcome.h"
#include "platform/file_system.h"

namespace sof2 {

// The favourite names' own verbs. Each changes the player's list, and
// writes the favourites' files again for the config file where one is in
// use (configFile), as the in-turn key takes them in the list's order; the
// game never writes these, so nothing waits for it.
struct FavouriteListContext {
    FavouriteNames& favourites;
    FileAccess access;
    std::optional<std::filesystem::path> configFile;
};

// The name (UTF-8) kept last; what a name line cannot hold is refused.
std::optional<Outcome> FavouriteRefusal(const std::string& name);
Outcome AddFavourite(const std::string& name, const FavouriteListContext& context);
// A key that takes it goes on taking its name: its file stays.
Outcome RemoveFavourite(std::uint64_t id, const FavouriteListContext& context);
// To place to, counted from 1.
Outcome MoveFavourite(std::uint64_t id, std::size_t to, const FavouriteListContext& context);

}  // namespace sof2
