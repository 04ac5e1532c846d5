// SPDX-License-Identifier: MIT
#include "names/favourite_files.h"

#include <algorithm>

#include "name/name_line.h"
#include "name/set_name.h"
#include "names/own_file.h"
#include "store/line_store.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// Keeps one small config file per favourite name, beside the player's config file, so that a key
// can take a name by running its file. Each file sets the name and then points the in-turn setting
// at another favourite's file, so the files form a ring that the game walks one press at a time.
constexpr char kFolder[] = "sof2name";

std::string InTurnLine(std::uint64_t next) {
    return std::string("seta ") + kInTurnSetting + " \"" + FavouriteCommand(next) + '"';
}

}  // namespace

std::string FavouriteCommand(std::uint64_t id) { return "exec " + std::string(kFolder) + "/" + std::to_string(id); }

std::filesystem::path FavouriteFile(const std::filesystem::path& configFile, std::uint64_t id) {
    return configFile.parent_path() / kFolder / (std::to_string(id) + ".cfg");
}

std::string InTurnStartLine(const std::vector<Favourite>& listed) {
    // Ids are handed out from 1, so 0 stands for no favourite.
    return InTurnLine(listed.empty() ? 0 : listed.front().id);
}

std::optional<std::string> NameInFavouriteFile(const std::filesystem::path& configFile, std::uint64_t id,
                                               FileSystem& files) {
    LineBuffer lines;
    const auto loaded = LoadLines(lines, FavouriteFile(configFile, id), files);
    if (loaded.status != LoadOutcome::Status::Read) return std::nullopt;
    return ScanName(lines);
}

std::optional<Notes> WriteFavouriteFiles(const std::filesystem::path& configFile, const std::vector<Favourite>& listed,
                                         std::uint64_t highestId, const FileAccess& access) {
    // No number was ever given, so there is no file to refresh and the folder is not made.
    if (listed.empty() && highestId == 0) return std::nullopt;
    Notes told;
    bool failed = false;
    // A failed write is noted and the others still run; WriteOwnFile gives notes only where it has
    // something to tell.
    const auto write = [&](std::uint64_t id, const std::string& name, std::uint64_t next) {
        auto notes = WriteOwnFile(FavouriteFile(configFile, id), LineBuffer{NameLine(name), InTurnLine(next)},
                                  "favourite name " + AnsiToUtf8(name), access);
        if (!notes) return;
        failed = true;
        told.Add(std::move(*notes));
    };
    if (const auto why = access.files.MakePrivateFolder(configFile.parent_path() / kFolder)) {
        told.Say("error: could not make the folder " + DisplayPath(configFile.parent_path() / kFolder) + " (" + *why +
                 ")");
        return told;
    }
    // With ids 3, 5, 2 listed, file 3 points to 5, 5 to 2, and 2 back to 3; a lone favourite
    // points to itself.
    for (std::size_t i = 0; i < listed.size(); ++i)
        write(listed[i].id, listed[i].name, listed[(i + 1) % listed.size()].id);
    const std::uint64_t first = listed.empty() ? 0 : listed.front().id;
    // With 2 and 5 listed and 5 the highest, ids 1, 3 and 4 are looked at. The list no longer has
    // their names, so each is read back from its own file. With an empty list there is no first to
    // point to, and these files are left as they are.
    for (std::uint64_t id = 1; id <= highestId && first != 0; ++id) {
        if (std::ranges::find(listed, id, &Favourite::id) != listed.end()) continue;
        if (access.files.Inspect(FavouriteFile(configFile, id)) != PathKind::Ordinary) continue;
        if (const auto name = NameInFavouriteFile(configFile, id, access.files)) write(id, *name, first);
    }
    if (!failed) return std::nullopt;
    return told;
}

}  // namespace sof2
