// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sof2 {

// A game that Heroic installed from GOG, outside any prefix.
struct HeroicGame {
    std::string productId;  // GOG's id of the game, Heroic's appName
    std::filesystem::path folder;
    bool operator==(const HeroicGame&) const = default;
};

// The games in Heroic's gog_store/installed.json. Text that is not such a
// list gives none; an entry without an id or an absolute folder is left out.
std::vector<HeroicGame> HeroicGogGames(std::string_view json);

// The library folders in Steam's steamapps/libraryfolders.vdf, in the order
// listed, in its current form and in the older one. Text that does not parse
// gives none.
std::vector<std::filesystem::path> SteamLibraryFolders(std::string_view vdf);

}  // namespace sof2
