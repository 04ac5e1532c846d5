// SPDX-License-Identifier: MIT
#include "launchers/game_places.h"

#include <algorithm>
#include <map>

#include "launchers/game_keys.h"
#include "launchers/launcher_sources.h"
#include "launchers/pointed_game.h"
#include "platform/stamped.h"
#include "platform/user_folders.h"
#include "text/code_page.h"
#include "text/fold_case.h"
#include "wine/cached_reg_file.h"
#include "wine/native_path_wine.h"
#include "wine/reg_key_search.h"
#include "wine/registry_wine.h"
#include "wine/wine_prefix.h"

namespace sof2 {
namespace {

// The keys as a 32-bit program writes them, in both views of a prefix.
KeySet InBothViews(const std::vector<std::string>& keys) {
    // The folded forms are what HoldsAnyOf compares with, so a path put in unfolded would never
    // match. SOFTWARE\GOG.com\Games\1228964594 goes in as software\gog.com\games\1228964594 and
    // again below software\wow6432node, where a 64-bit prefix keeps what 32-bit programs write.
    KeySet folded;
    for (const auto& key : keys) {
        folded.insert(FoldCase(NormalKeyPath(key)));
        if (const auto wow64 = Wow64KeyPath(key)) folded.insert(FoldCase(*wow64));
    }
    return folded;
}

bool HoldsAnyOf(const WineRegistryText& registry, const KeySet& keys) {
    // The registry's map is keyed by folded path, so the comparison is exact and keys must be
    // folded too. A registry without keys gives false.
    for (const auto& [folded, key] : registry.keys)
        if (keys.contains(folded)) return true;
    return false;
}

// Where a found folder stands, so that one reached twice (through a link,
// or by two launchers) counts once.
std::string Identity(const CandidatePlace& candidate) {
    // The resolved path makes two links to one folder equal. The leading word keeps a prefix and a
    // game at the same path apart, and the product id does so for two games in one folder.
    const std::string where = candidate.resolved.string();
    return candidate.game ? "game " + candidate.game->productId + ' ' + where : "prefix " + where;
}

// One candidate folder with its GamePlace ready made. The derived constructors fill place_,
// HoldsTheGame() decides at each Current() whether it is handed out, and IsPrefix() matters only
// for the count in the summary.
class SearchedPlace {
public:
    virtual ~SearchedPlace() = default;
    virtual bool HoldsTheGame() = 0;
    virtual bool IsPrefix() const = 0;
    const GamePlace& place() const { return place_; }

protected:
    GamePlace place_;
};

// A prefix counts while its system.reg holds one of the game's keys. Only
// those keys and the program's own are looked for in the file, by reader.
class SearchedPrefix : public SearchedPlace {
public:
    using SystemKeys = Stamped<WineRegistryText>;

    SearchedPrefix(std::shared_ptr<RegKeyReader> reader, const CandidatePlace& candidate, const KeySet& gameKeys,
                   std::shared_ptr<CachedRegFile> ownFile)
        : system_(
              std::make_shared<SystemKeys>(candidate.folder / "system.reg",
                                           [reader](const std::filesystem::path& file) { return reader->Read(file); })),
          gameKeys_(gameKeys) {
        // A copy, because the path mapper below keeps it, while the candidate belongs to a list
        // that ends with Rebuild().
        const auto prefix = candidate.folder;
        // The registry shares system_ rather than pointing back at this object, so a GamePlace
        // already handed out stays usable after a later Rebuild() drops the prefix.
        place_ = {candidate.launcher, prefix,
                  MakeWineRegistry([system = system_]() -> const WineRegistryText& { return system->Current(); },
                                   std::move(ownFile), prefix, candidate.resolved),
                  [prefix](const std::string& text) { return ToNativePathIn(prefix, text); }};
    }

    // Asked anew each time, so a prefix can begin or cease to count without a Rebuild().
    bool HoldsTheGame() override { return HoldsAnyOf(system_->Current(), gameKeys_); }
    bool IsPrefix() const override { return true; }

private:
    std::shared_ptr<SystemKeys> system_;
    KeySet gameKeys_;
};

// Heroic installs a GOG game without its installer, so no registry records
// it: its entry stands for the key that GOG's installer would have written,
// the folder named on Wine's drive Z:.
class HeroicInstalled : public SearchedPlace {
public:
    HeroicInstalled(const CandidatePlace& candidate, const KeySet& gameKeys, std::shared_ptr<CachedRegFile> ownFile) {
        // Shared with the registry's getter below, which returns a reference to it and so must
        // keep it alive.
        auto keys = std::make_shared<WineRegistryText>();
        keys->Set(GogGameKey(candidate.game->productId), kGogPathValue, ZDriveText(candidate.folder));
        // Settled once, since these keys never change. A GOG game whose product id is not among
        // the searched keys still becomes a place here, but gives false and is never handed out.
        holds_ = HoldsAnyOf(*keys, gameKeys);
        place_ = {candidate.launcher, candidate.folder,
                  MakeWineRegistry([keys]() -> const WineRegistryText& { return *keys; }, std::move(ownFile),
                                   candidate.folder, candidate.resolved),
                  ToNativePathThroughZ};
    }

    bool HoldsTheGame() override { return holds_; }
    bool IsPrefix() const override { return false; }

private:
    bool holds_ = false;
};

// Stands in for system.reg where there is no prefix. It is static because the registries hold on
// to the reference's source and may ask at any time.
const WineRegistryText& NoKeys() {
    static const WineRegistryText none;
    return none;
}

// The player's own values, in the own file apart from every prefix's record.
std::unique_ptr<Registry> UserRegistryIn(std::shared_ptr<CachedRegFile> ownFile) {
    return MakeWineRegistry(NoKeys, std::move(ownFile), std::filesystem::path());
}

// The record kept for a game's folder outside any prefix, in the own file.
PointedGame::OwnRecord FolderRecordIn(std::shared_ptr<CachedRegFile> ownFile) {
    // Each call passes on a copy of ownFile, so that the function can serve one folder after
    // another from the same file.
    return [ownFile = std::move(ownFile)](const std::filesystem::path& folder) -> std::shared_ptr<Registry> {
        return MakeWineRegistry(NoKeys, ownFile, folder);
    };
}

// Current() refreshes the sources, rebuilds order_ if one of them changed, and then filters it by
// HoldsTheGame(). The two describing methods only report that state, so before the first Current()
// the summary counts no prefixes.
class LauncherSearch : public GamePlaces {
public:
    // withPointed: the game's folder the player pointed at is searched too.
    LauncherSearch(FileSystem& files, std::vector<std::unique_ptr<LauncherSource>> sources,
                   const std::vector<std::string>& gameKeys, bool withPointed)
        : sources_(std::move(sources)),
          withPointed_(withPointed),
          gameKeys_(InBothViews(gameKeys)),
          ownFile_(std::make_shared<CachedRegFile>(files, OwnRecordFile())),
          pointed_(UserRegistryIn(ownFile_), FolderRecordIn(ownFile_), ToNativePathThroughZ) {
        // A copy, so that the program's own key is read from the files but stays out of gameKeys_.
        // Otherwise a prefix holding nothing but a backup record would count as holding the game.
        KeySet wanted = gameKeys_;
        wanted.merge(InBothViews({kOwnKey}));
        reader_ = std::make_shared<RegKeyReader>(std::move(wanted));
    }

    std::vector<GamePlace> Current() override {
        // The first call must build the list even if no source reports a change.
        bool changed = !built_;
        built_ = true;
        // Refresh() stands left of the || so that it runs for each source. The other way round,
        // the first change would skip the sources after it.
        for (auto& source : sources_) changed = source->Refresh() || changed;
        if (changed) Rebuild();
        std::vector<GamePlace> places;
        for (const auto& searched : order_)
            if (searched->HoldsTheGame()) places.push_back(searched->place());
        if (!withPointed_) return places;
        if (const auto& pointed = pointed_.Current()) places.push_back(*pointed);
        return places;
    }

    std::string SearchSummary() const override {
        // Counts the prefixes looked at, with or without the game, but not Heroic's own installs:
        // 83 prefixes and 2 such games give "looked in 83 Wine prefixes".
        std::size_t prefixes = 0;
        for (const auto& searched : order_)
            if (searched->IsPrefix()) ++prefixes;
        return "looked in " + std::to_string(prefixes) + (prefixes == 1 ? " Wine prefix" : " Wine prefixes");
    }

    std::vector<std::string> SearchedPlaces() const override {
        std::vector<std::string> lines;
        for (const auto& source : sources_) source->Describe(lines);
        // Steam's folder under its two names is one folder.
        std::vector<std::string> once;
        // The first of equal lines stays, in its place. Lines are compared with once alone, so
        // those already moved from do no harm.
        for (auto& line : lines)
            if (std::find(once.begin(), once.end(), line) == once.end()) once.push_back(std::move(line));
        if (const auto pointed = pointed_.Described(); pointed && withPointed_) once.push_back(*pointed);
        return once;
    }

private:
    // What was found before is kept, and with it what its files held.
    void Rebuild() {
        std::vector<CandidatePlace> candidates;
        for (const auto& source : sources_) source->AddCandidates(candidates);
        // Collects only what is found this time. Places that no source names any more fall away
        // when it replaces byIdentity_.
        std::map<std::string, std::shared_ptr<SearchedPlace>> kept;
        order_.clear();
        for (const auto& candidate : candidates) {
            const std::string identity = Identity(candidate);
            // The first source to name a folder wins, so the order of sources_ decides which
            // launcher's name a shared folder carries.
            if (kept.contains(identity)) continue;
            // A reused place keeps the launcher and folder it was first made with, even if another
            // candidate now leads to it.
            auto searched = byIdentity_.contains(identity) ? byIdentity_[identity] : Search(candidate);
            kept.emplace(identity, searched);
            order_.push_back(std::move(searched));
        }
        byIdentity_ = std::move(kept);
    }

    std::shared_ptr<SearchedPlace> Search(const CandidatePlace& candidate) const {
        if (candidate.game) return std::make_shared<HeroicInstalled>(candidate, gameKeys_, ownFile_);
        return std::make_shared<SearchedPrefix>(reader_, candidate, gameKeys_, ownFile_);
    }

    std::vector<std::unique_ptr<LauncherSource>> sources_;
    bool withPointed_;
    KeySet gameKeys_;
    // One buffer for every prefix's file, in turn.
    std::shared_ptr<RegKeyReader> reader_;
    std::shared_ptr<CachedRegFile> ownFile_;
    // Must stay declared below ownFile_: members are initialised in the order of declaration, and
    // this one's initialiser reads ownFile_.
    PointedGame pointed_;
    bool built_ = false;
    std::map<std::string, std::shared_ptr<SearchedPlace>> byIdentity_;
    std::vector<std::shared_ptr<SearchedPlace>> order_;
};

}  // namespace

std::unique_ptr<Registry> MakeUserRegistry(FileSystem& files) {
    return UserRegistryIn(std::make_shared<CachedRegFile>(files, OwnRecordFile()));
}

std::string SystemPathText(const std::filesystem::path& folder) { return Utf8ToAnsi(ZDriveText(folder)); }

std::optional<std::filesystem::path> SystemNativePath(const std::string& windowsText) {
    const auto prefix = WinePrefix();
    if (!prefix) return std::nullopt;
    return ToNativePathIn(*prefix, windowsText);
}

std::unique_ptr<GamePlaces> MakeSystemGamePlaces(const std::vector<std::string>& gameKeys, FileSystem& files) {
    std::vector<std::unique_ptr<LauncherSource>> sources;
    // A set variable shuts out the launchers altogether. With neither it nor a home folder,
    // sources stays empty and only the pointed folder is searched.
    if (const auto prefix = WinePrefixVariable())
        sources.push_back(OnePrefix("Wine", *prefix));
    else if (const auto home = HomeFolder())
        sources = LauncherSources(files, *home);
    return std::make_unique<LauncherSearch>(files, std::move(sources), gameKeys, true);
}

std::unique_ptr<GamePlaces> MakePrefixGamePlaces(const std::vector<std::string>& gameKeys, FileSystem& files,
                                                 const std::filesystem::path& prefix) {
    std::vector<std::unique_ptr<LauncherSource>> sources;
    sources.push_back(OnePrefix("Wine", prefix));
    return std::make_unique<LauncherSearch>(files, std::move(sources), gameKeys, false);
}

}  // namespace sof2
