// SPDX-License-Identifier: MIT
#include "startup/game_folder.h"

#include "launchers/game_places.h"
#include "launchers/pointed_game.h"
#include "platform/files.h"
#include "text/fold_case.h"

namespace sof2 {
namespace {

constexpr char kWhereIsTheGame[] = "SOF2's folder:";

// The entry of that name in folder, the exact name first, then one that
// differs only in letter case.
std::optional<std::filesystem::path> Child(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    if (std::filesystem::exists(folder / name, ec)) return folder / name;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (FoldCase(it->path().filename().string()) == name) return it->path();
    return std::nullopt;
}

bool IsFolder(FileSystem& files, const std::optional<std::filesystem::path>& path) {
    return path && files.Inspect(*path) == PathKind::Folder;
}

// ConfigDir of a game's folder, as the installer's key would give it.
std::optional<std::string> ConfigDirOfGame(FileSystem& files, const std::filesystem::path& game) {
    for (const char* edition : {"base", "demo"}) {
        const auto editionFolder = Child(game, edition);
        if (!IsFolder(files, editionFolder)) continue;
        if (const auto mp = Child(*editionFolder, "mp"); IsFolder(files, mp))
            return SystemPathText(game) + '\\' + edition + "\\mp";
    }
    return std::nullopt;
}

std::string NoGameIn(const std::filesystem::path& chosen) {
    return "error: SOF2 is not in this folder: it holds no base\\mp\r\n\r\n" + DisplayPath(chosen);
}

}  // namespace

std::optional<std::string> GameConfigDirIn(FileSystem& files, const std::filesystem::path& chosen) {
    const auto path = chosen.lexically_normal();
    std::filesystem::path folder = path.has_filename() ? path : path.parent_path();
    // A file chosen stands for its folder: sof2mp.cfg, or the game's program.
    if (files.Inspect(folder) == PathKind::Ordinary) folder = folder.parent_path();
    if (files.Inspect(folder) != PathKind::Folder) return std::nullopt;
    // The game's folder itself, or its base\mp (demo\mp) two levels up.
    if (auto configDir = ConfigDirOfGame(files, folder)) return configDir;
    const auto edition = FoldCase(folder.parent_path().filename().string());
    if (FoldCase(folder.filename().string()) == "mp" && (edition == "base" || edition == "demo"))
        return ConfigDirOfGame(files, folder.parent_path().parent_path());
    return std::nullopt;
}

bool PointAtTheGame(Registry& user, Dialogs& dialogs, FileSystem& files) {
    const auto chosen = dialogs.ChooseFolder(kWhereIsTheGame);
    if (!chosen) return false;
    const auto configDir = GameConfigDirIn(files, *chosen);
    if (!configDir) {
        dialogs.Message(NoGameIn(*chosen));
        return false;
    }
    user.WriteRegString(kOwnKey, kPointedGameValue, *configDir);
    return true;
}

}  // namespace sof2
