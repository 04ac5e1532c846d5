// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/native_path.h"
#include "platform/registry.h"

namespace sof2 {

// A place whose registry may hold the game: Windows' own registry, or a Wine
// prefix that a launcher keeps.
struct GamePlace {
    // Who keeps it: "Wine", "Lutris", "Heroic", ...; empty for Windows' own registry.
    std::string launcher;
    // The prefix. For a game that Heroic installed outside its prefix, the
    // game's folder, which holds the registry's record of it. Empty on Windows.
    std::filesystem::path root;
    // Its keys, and the backup record kept for it.
    std::shared_ptr<Registry> registry;
    // Where its Windows path text lies.
    NativePathMapper toNative;
};

class GamePlaces {
public:
    virtual ~GamePlaces() = default;

    // The places that may hold the game now, in the order they are searched,
    // and last the game's folder that the player pointed the program at.
    // Runs on every tick of the splash until the game is found, so it reads
    // a file or a folder again only where its stamp has changed.
    virtual std::vector<GamePlace> Current() = 0;

    // Where the last Current() looked, for the player (UTF-8): a few words
    // for the splash, which shows them on every tick while it waits, e.g.
    // "looked in 83 Wine prefixes"; and a line for each folder, list or key.
    virtual std::string SearchSummary() const = 0;
    virtual std::vector<std::string> SearchedPlaces() const = 0;
};

// This system's places. On Windows, its registry. On Linux, the prefix of
// $WINEPREFIX alone when that is set; otherwise ~/.wine and every prefix the
// launchers keep, and the games Heroic installed from GOG, each counting only
// while its registry holds one of gameKeys (key paths under
// HKEY_LOCAL_MACHINE, as the game's 32-bit installers write them). On both,
// then, the game's folder the player pointed the program at, kept in the
// player's own values (kPointedGameValue). Files are read through files;
// folders are listed, prefixes' registry files read, and stamps taken, on
// the system.
std::unique_ptr<GamePlaces> MakeSystemGamePlaces(const std::vector<std::string>& gameKeys, FileSystem& files);

// The one Wine prefix a command was given (--prefix, or WINEPREFIX), searched
// alone: the folder the player pointed at is left out there. On Windows,
// which has none, the system's places.
std::unique_ptr<GamePlaces> MakePrefixGamePlaces(const std::vector<std::string>& gameKeys, FileSystem& files,
                                                 const std::filesystem::path& prefix);

// The program's own key, beside the game's keys of a place (the backup
// record) and in the player's own values. Where the machine's hive is closed
// to the program, this key alone moves to the user's.
inline constexpr char kOwnKey[] = "SOFTWARE\\Quorvane";

// The player's own values, kept beside the backup record: under
// HKEY_CURRENT_USER on Windows, in the program's own file apart from any
// prefix on Linux. Only the program's own key is used there.
std::unique_ptr<Registry> MakeUserRegistry(FileSystem& files);

// Where Windows path text lies on this system: on Windows the text is the
// path; on Linux it lies in the prefix of $WINEPREFIX, or ~/.wine.
std::optional<std::filesystem::path> SystemNativePath(const std::string& windowsText);

// The Windows path text that names a folder of this system as the game's
// installer would: on Windows the path; on Linux the folder on Wine's drive
// Z:, which is / in every prefix.
std::string SystemPathText(const std::filesystem::path& folder);

}  // namespace sof2
