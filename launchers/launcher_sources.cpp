// SPDX-License-Identifier: MIT
#include "launchers/launcher_sources.h"

#include <algorithm>
#include <map>

#include "platform/display_folder.h"
#include "platform/resolved_path.h"
#include "platform/stamped.h"

namespace sof2 {
namespace {

// A folder as listed, and where it leads.
struct Entry {
    std::filesystem::path path;
    std::filesystem::path resolved;
};
using Folders = std::vector<Entry>;

// Where a folder inside a resolved one leads: there, unless it is a link.
// One look at it, and none where the listing told its type.
std::filesystem::path Within(const std::filesystem::path& resolvedFolder,
                             const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    return entry.is_symlink(ec) ? ResolvedPath(entry.path()) : resolvedFolder / entry.path().filename();
}

// The entries of a folder in name order; what can be read of it. The folder
// is resolved once, and of its entries only the links: a library of a hundred
// prefixes costs no more than listing it.
Folders ListFolder(const std::filesystem::path& folder) {
    Folders entries;
    const auto resolved = ResolvedPath(folder);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back({it->path(), Within(resolved, *it)});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
    return entries;
}

// What a folder or list holds: "1 folder", "3 prefixes".
struct Noun {
    const char* one;
    const char* many;
};
constexpr Noun kFolders{"folder", "folders"};
constexpr Noun kGames{"game", "games"};
constexpr Noun kPrefixes{"prefix", "prefixes"};

// "~/Games (Lutris): 3 folders".
std::string Described(const std::filesystem::path& where, const std::string& launcher, std::size_t count, Noun what) {
    return DisplayFolder(where) + " (" + launcher + "): " + std::to_string(count) + ' ' +
           (count == 1 ? what.one : what.many);
}

std::string ReadList(FileSystem& files, const std::filesystem::path& file) {
    auto read = files.Read(file);
    return read.ok ? std::move(read.bytes) : std::string();
}

class SinglePrefix : public LauncherSource {
public:
    SinglePrefix(std::string launcher, std::filesystem::path prefix)
        : launcher_(std::move(launcher)), prefix_(std::move(prefix)) {}
    bool Refresh() override { return false; }
    void AddCandidates(std::vector<CandidatePlace>& candidates) const override {
        candidates.push_back({launcher_, prefix_, ResolvedPath(prefix_), {}});
    }
    void Describe(std::vector<std::string>& lines) const override {
        lines.push_back(DisplayFolder(prefix_) + " (" + launcher_ + ")");
    }

private:
    std::string launcher_;
    std::filesystem::path prefix_;
};

// What one folder or list file holds, read again only when its stamp changed.
template <class Item>
class StampedCandidates : public LauncherSource {
public:
    using Loader = typename Stamped<std::vector<Item>>::Loader;
    using ToCandidate = CandidatePlace (*)(const std::string& launcher, const Item& item);

    // what: the items' name, folders or games.
    StampedCandidates(std::string launcher, std::filesystem::path where, Loader load, ToCandidate toCandidate,
                      Noun what)
        : launcher_(std::move(launcher)),
          items_(std::move(where), std::move(load)),
          toCandidate_(toCandidate),
          what_(what) {}
    bool Refresh() override { return items_.Refresh(); }
    void AddCandidates(std::vector<CandidatePlace>& candidates) const override {
        for (const auto& item : items_.value()) candidates.push_back(toCandidate_(launcher_, item));
    }
    void Describe(std::vector<std::string>& lines) const override {
        lines.push_back(Described(items_.path(), launcher_, items_.value().size(), what_));
    }

private:
    std::string launcher_;
    Stamped<std::vector<Item>> items_;
    ToCandidate toCandidate_;
    Noun what_;
};

// A folder whose every entry may be a prefix, as Lutris, Bottles,
// PlayOnLinux and Heroic keep them; the entries are listed again only when
// one is added, removed or renamed.
std::unique_ptr<LauncherSource> PrefixFolder(std::string launcher, std::filesystem::path folder) {
    return std::make_unique<StampedCandidates<Entry>>(
        std::move(launcher), std::move(folder), ListFolder,
        [](const std::string& by, const Entry& entry) {
            return CandidatePlace{by, entry.path, entry.resolved, {}};
        },
        kFolders);
}

// The games in Heroic's list whose folders are there, in name order as a
// folder of prefixes is.
std::vector<HeroicGame> InstalledGames(FileSystem& files, const std::filesystem::path& list) {
    std::vector<HeroicGame> games;
    for (auto& game : HeroicGogGames(ReadList(files, list)))
        if (files.Inspect(game.folder) == PathKind::Folder) games.push_back(std::move(game));
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.folder < b.folder; });
    return games;
}

// Heroic's list of the games it installed from GOG.
std::unique_ptr<LauncherSource> HeroicList(FileSystem& files, std::string launcher, std::filesystem::path list) {
    return std::make_unique<StampedCandidates<HeroicGame>>(
        std::move(launcher), std::move(list),
        [&files](const std::filesystem::path& file) { return InstalledGames(files, file); },
        [](const std::string& by, const HeroicGame& game) {
            return CandidatePlace{by, game.folder, ResolvedPath(game.folder), game};
        },
        kGames);
}

// Steam's libraries, its own folder first, each keeping a prefix for every
// game run with Proton in steamapps/compatdata/<id>/pfx.
class SteamRoot : public LauncherSource {
public:
    SteamRoot(FileSystem& files, std::string launcher, std::filesystem::path root)
        : launcher_(std::move(launcher)),
          root_(root),
          libraries_(root / "steamapps" / "libraryfolders.vdf", [&files](const std::filesystem::path& file) {
              return SteamLibraryFolders(ReadList(files, file));
          }) {}

    bool Refresh() override {
        bool changed = libraries_.Refresh();
        if (changed) ListLibraries();
        for (auto& [library, prefixes] : compatData_) changed = prefixes.Refresh() || changed;
        return changed;
    }

    void AddCandidates(std::vector<CandidatePlace>& candidates) const override {
        for (const auto& library : order_)
            for (const auto& game : compatData_.at(library).value()) {
                const auto prefix = game.path / "pfx";
                std::error_code ec;
                const bool link = std::filesystem::is_symlink(prefix, ec);
                candidates.push_back({launcher_, prefix, link ? ResolvedPath(prefix) : game.resolved / "pfx", {}});
            }
    }

    void Describe(std::vector<std::string>& lines) const override {
        for (const auto& library : order_) {
            const auto& prefixes = compatData_.at(library);
            lines.push_back(Described(prefixes.path(), launcher_, prefixes.value().size(), kPrefixes));
        }
    }

private:
    // Steam's own folder and the libraries its list names, each once
    // however it is named: the list names Steam's own folder too.
    void ListLibraries() {
        std::vector<std::filesystem::path> libraries{root_};
        for (const auto& library : libraries_.value()) libraries.push_back(library);
        std::map<std::filesystem::path, Stamped<Folders>> kept;
        order_.clear();
        for (const auto& library : libraries) {
            const auto resolved = ResolvedPath(library);
            if (kept.contains(resolved)) continue;
            auto found = compatData_.find(resolved);
            if (found != compatData_.end())
                kept.emplace(resolved, std::move(found->second));
            else
                kept.emplace(resolved, Stamped<Folders>(library / "steamapps" / "compatdata", ListFolder));
            order_.push_back(resolved);
        }
        compatData_ = std::move(kept);
    }

    std::string launcher_;
    std::filesystem::path root_;
    Stamped<std::vector<std::filesystem::path>> libraries_;
    std::vector<std::filesystem::path> order_;  // resolved
    std::map<std::filesystem::path, Stamped<Folders>> compatData_;
};

}  // namespace

std::unique_ptr<LauncherSource> OnePrefix(std::string launcher, std::filesystem::path prefix) {
    return std::make_unique<SinglePrefix>(std::move(launcher), std::move(prefix));
}

std::vector<std::unique_ptr<LauncherSource>> LauncherSources(FileSystem& files, const std::filesystem::path& home) {
    const auto flatpak = home / ".var" / "app";
    std::vector<std::unique_ptr<LauncherSource>> sources;
    sources.push_back(OnePrefix("Wine", home / ".wine"));
    sources.push_back(PrefixFolder("Lutris", home / "Games"));
    sources.push_back(PrefixFolder("Bottles", home / ".local" / "share" / "bottles" / "bottles"));
    sources.push_back(
        PrefixFolder("Bottles (Flatpak)", flatpak / "com.usebottles.bottles" / "data" / "bottles" / "bottles"));
    sources.push_back(PrefixFolder("PlayOnLinux", home / ".PlayOnLinux" / "wineprefix"));
    sources.push_back(PrefixFolder("Heroic", home / "Games" / "Heroic" / "Prefixes" / "default"));
    const auto gogList = std::filesystem::path("heroic") / "gog_store" / "installed.json";
    sources.push_back(HeroicList(files, "Heroic", home / ".config" / gogList));
    sources.push_back(
        HeroicList(files, "Heroic (Flatpak)", flatpak / "com.heroicgameslauncher.hgl" / "config" / gogList));
    sources.push_back(std::make_unique<SteamRoot>(files, "Steam", home / ".steam" / "steam"));
    sources.push_back(std::make_unique<SteamRoot>(files, "Steam", home / ".local" / "share" / "Steam"));
    sources.push_back(
        std::make_unique<SteamRoot>(files, "Steam (Flatpak)", flatpak / "com.valvesoftware.Steam" / "data" / "Steam"));
    return sources;
}

}  // namespace sof2
