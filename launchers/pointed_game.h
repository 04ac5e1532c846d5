// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "launchers/game_places.h"

namespace sof2 {

// What the game's installer would have written for a game whose ConfigDir
// is configDir (Windows path text): the full game's key for "...\base\mp",
// the MP TEST release's for "...\demo\mp"; its InstallPath is the folder
// above. None for any other text.
struct InstallerValue {
    std::string key;
    std::string installPath;
};
std::optional<InstallerValue> InstallerValueFor(const std::string& configDir);

// The value of the program's own key, in the player's registry, that keeps
// the game's folder the player pointed the program at: its ConfigDir.
inline constexpr char kPointedGameValue[] = "GameFolder";

// The place of the game's folder that the player pointed the program at,
// kept in the player's own values (kPointedGameValue): its registry holds
// the installer's value for that ConfigDir and, for the rest, the record
// kept for the folder. Its launcher reads "chosen". Made again only when the
// value names another folder: the places look at it on every tick.
class PointedGame {
public:
    using OwnRecord = std::function<std::shared_ptr<Registry>(const std::filesystem::path& installFolder)>;

    // user holds the player's values; ownRecord gives the record kept for a
    // game's folder.
    PointedGame(std::shared_ptr<Registry> user, OwnRecord ownRecord, NativePathMapper toNative)
        : user_(std::move(user)), ownRecord_(std::move(ownRecord)), toNative_(std::move(toNative)) {}

    const std::optional<GamePlace>& Current();
    // How the last Current() found it, for a list of where the game was looked for.
    std::optional<std::string> Described() const;

private:
    std::shared_ptr<Registry> user_;
    OwnRecord ownRecord_;
    NativePathMapper toNative_;
    std::string configDir_;
    std::optional<GamePlace> place_;
};

}  // namespace sof2
