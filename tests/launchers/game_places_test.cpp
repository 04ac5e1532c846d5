// SPDX-License-Identifier: MIT
// The search of the launchers' prefixes and lists, over home folders laid
// out as each launcher lays them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "launchers/game_keys.h"
#include "launchers/game_places.h"
#include "launchers/pointed_game.h"
#include "startup/first_backup.h"
#include "startup/installations.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/unreadable_folder.h"
#include "wine/registry_wine.h"

namespace sof2 {
namespace {

using test::ScopedEnvironment;
using test::TempFolder;
using test::WriteBytes;
namespace fs = std::filesystem;

// Joins the three parts of a row: edition, launcher, folder. As a char array it cannot be added to
// another literal, which is why the rows below add it to a std::string in brackets first.
constexpr char kDash[] = " \xE2\x80\x94 ";

// What a laid-out prefix's registry holds. Retail and Gog each give the search a game to find;
// Other is a readable registry without a game key, for the cases that must find nothing.
enum class Keys { Retail, Gog, Other };

// system.reg of a 64-bit prefix, as Wine writes it.
std::string SystemReg(Keys keys) {
    // Shared by the three variants, so the files differ only in the key that follows and a test's
    // result hangs on that key alone.
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n";
    switch (keys) {
    case Keys::Retail:
        // Backslashes are escaped twice, once for C++ and once for Wine's format: four here are
        // two in the file and one in the value. InstallPath thus reads C:\Games\SOF2, which has to
        // stay the folder that Prefix makes under drive_c for this key.
        return text +
               "\n[Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II - Double Helix] 1700000000\n"
               "#time=1da\n\"InstallPath\"=\"C:\\\\Games\\\\SOF2\"\n";
    case Keys::Gog:
        // This key keeps its folder in "path" rather than "InstallPath". It reads C:\GOG
        // Games\SOF2, again the folder Prefix makes, so change the two together.
        return text +
               "\n[Software\\\\Wow6432Node\\\\GOG.com\\\\Games\\\\1228964594] 1700000000\n"
               "\"path\"=\"C:\\\\GOG Games\\\\SOF2\"\n";
    case Keys::Other: return text + "\n[Software\\\\Wine\\\\Drives] 1700000000\n\"c:\"=\"hd\"\n";
    }
    // Not reached for the three enumerators, which all return above; it gives the function a value
    // on the path after the switch.
    return text;
}

// A home folder of its own, searched as the program searches the player's.
class LauncherHome {
public:
    // The members are initialised before this body runs, so HOME already names home_ when the
    // folder is made.
    LauncherHome() { fs::create_directories(home_); }

    const fs::path& home() const { return home_; }

    // A prefix with drive_c and system.reg; the row of the game it holds.
    std::string Prefix(const fs::path& prefix, const std::string& launcher, Keys keys) {
        // Has to agree with the path SystemReg writes for the same keys. Other also gets
        // Games/SOF2, so a "not found" case has the game's folder on disk and lacks just the key.
        const fs::path game = keys == Keys::Gog ? fs::path("GOG Games") / "SOF2" : fs::path("Games") / "SOF2";
        fs::create_directories(prefix / "drive_c" / game / "base" / "mp");
        // Called again for the same prefix, this changes the registry and leaves the folders,
        // which is how a test makes a known prefix gain or lose its game.
        WriteBytes(prefix / "system.reg", SystemReg(keys));
        const char* edition = keys == Keys::Gog ? "GOG edition" : "Retail edition";
        // For Retail in ~/Games/a under Lutris, the three parts are "Retail edition", "Lutris" and
        // "~/Games/a/drive_c/Games/SOF2". With Keys::Other the row describes nothing that can be
        // found, and the callers drop it.
        return edition + (kDash + launcher) + kDash + Shown(prefix / "drive_c" / game);
    }

    // A game Heroic installed outside any prefix, in its list; its row.
    std::string HeroicGame(const fs::path& list, const std::string& launcher, const std::string& name,
                           const std::string& productId) {
        // The folder looks the same whatever the product id, so the id in the list is what tells
        // the game from another one.
        const fs::path folder = home_ / "Games" / "Heroic" / name;
        fs::create_directories(folder / "base" / "mp");
        // Entries are kept by list file, so a second game put in the same list joins the first
        // instead of replacing it.
        auto& entries = lists_[list];
        entries += (entries.empty() ? "" : ",") + std::string("{\"platform\":\"windows\",\"appName\":\"") + productId +
                   "\",\"install_path\":\"" + folder.string() + "\",\"is_dlc\":false}";
        fs::create_directories(list.parent_path());
        // The whole file is written anew from the entries so far, so it is complete JSON after
        // each call.
        WriteBytes(list, "{\"installed\":[" + entries + "]}");
        return "GOG edition" + (kDash + launcher) + kDash + Shown(folder);
    }

    // Cuts the length of home_ off the front without checking, so the folder has to lie under
    // home_: with home_ at /tmp/x/home, /tmp/x/home/Games/a becomes ~/Games/a.
    std::string Shown(const fs::path& folder) const { return "~" + folder.string().substr(home_.string().size()); }

    // The rows of what a fresh search finds.
    static std::vector<std::string> Found(GamePlaces& places) {
        // Rows keep the order in which the search gives them, and the tests compare whole vectors,
        // so a changed order fails as a missing row does.
        std::vector<std::string> rows;
        for (const auto& installation : FindInstallations(places)) rows.push_back(RowText(installation));
        return rows;
    }
    // Builds a new search for each call, so nothing carries over from an earlier one. A test about
    // what a search remembers, or says afterwards, passes its own places to the other overload.
    static std::vector<std::string> Found() { return Found(*MakeSystemGamePlaces(GameKeys(), SystemFiles())); }

private:
    // The order of these members matters. home_ is built from root_, and the variables take their
    // text from both; on destruction the variables go first, while the folders they name still
    // exist.
    TempFolder root_;
    fs::path home_ = root_ / "home";
    ScopedEnvironment homeVariable_{"HOME", home_.c_str()};
    // A WINEPREFIX left over from the session running the tests would confine the search to that
    // one prefix, and the launchers laid out here would not be searched.
    ScopedEnvironment prefixVariable_{"WINEPREFIX", nullptr};
    // Lies beside home_, not at ~/.config, so what is kept under it stays apart from the launcher
    // files that the tests lay out in the home folder.
    ScopedEnvironment configVariable_{"XDG_CONFIG_HOME", (root_ / "config").c_str()};
    // The entries written so far, without the enclosing brackets, by the path of their list file.
    std::map<fs::path, std::string> lists_;
};

// Steam's own folder and its list of further libraries.
void ListSteamLibraries(const fs::path& steam, const std::vector<fs::path>& libraries) {
    std::string vdf = "\"libraryfolders\"\n{\n";
    // Libraries are numbered from "0" in the order given. The file is written whole, so a later
    // call has to name the earlier libraries again or they drop out of the list.
    for (std::size_t i = 0; i < libraries.size(); ++i)
        vdf += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + libraries[i].string() +
               "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n";
    fs::create_directories(steam / "steamapps");
    WriteBytes(steam / "steamapps" / "libraryfolders.vdf", vdf + "}\n");
}

// Lays out one installation called name, holding the game or only other
// keys; gives its row.
using Install = std::function<std::string(LauncherHome&, const std::string& name, bool withGame)>;

// Returns a function that makes a prefix called name directly in folder. The captures are copies,
// because the function is called after these parameters are gone. Without the game the layout
// stays and the registry holds Other.
Install InPrefixFolder(fs::path folder, std::string launcher, Keys keys = Keys::Retail) {
    return [=](LauncherHome& h, const std::string& name, bool withGame) {
        return h.Prefix(h.home() / folder / name, launcher, withGame ? keys : Keys::Other);
    };
}

// Steam's prefixes lie deeper: name is a folder in compatdata and the prefix is pfx inside it.
// With name "9" and steam ".local/share/Steam" that gives
// ~/.local/share/Steam/steamapps/compatdata/9/pfx.
Install InSteamLibrary(fs::path steam, std::string launcher) {
    return [=](LauncherHome& h, const std::string& name, bool withGame) {
        return h.Prefix(h.home() / steam / "steamapps" / "compatdata" / name / "pfx", launcher,
                        withGame ? Keys::Retail : Keys::Other);
    };
}

// There is no prefix here, so "without the game" means an entry with another product id. Its
// folder is made all the same, which shows that the id decides.
Install InHeroicList(fs::path list, std::string launcher) {
    return [=](LauncherHome& h, const std::string& name, bool withGame) {
        return h.HeroicGame(h.home() / list, launcher, name, withGame ? kGogProductId : "1207658930");
    };
}

// Runs each launcher through the same three checks: a game is found, an installation without the
// game gives no row, and two games among three installations come in order. A new launcher needs
// one more line in the table.
TEST(GamePlaces, EachLauncherAsItLaysOutItsPrefixes) {
    struct Launcher {
        const char* what;
        Install install;
        // Set for plain Wine, whose ~/.wine is a single prefix: its install ignores name, so "a"
        // and "b" would be written over each other and the check for two could not hold.
        bool holdsOne = false;
    };
    const fs::path flatpak = fs::path(".var") / "app";
    const fs::path gogList = fs::path("heroic") / "gog_store" / "installed.json";
    const Launcher launchers[] = {
        {"plain Wine",
         [](LauncherHome& h, const std::string&, bool withGame) {
             return h.Prefix(h.home() / ".wine", "Wine", withGame ? Keys::Retail : Keys::Other);
         },
         true},
        {"Lutris", InPrefixFolder("Games", "Lutris")},
        {"Bottles", InPrefixFolder(fs::path(".local") / "share" / "bottles" / "bottles", "Bottles")},
        {"Bottles, Flatpak",
         InPrefixFolder(flatpak / "com.usebottles.bottles" / "data" / "bottles" / "bottles", "Bottles (Flatpak)")},
        {"PlayOnLinux", InPrefixFolder(fs::path(".PlayOnLinux") / "wineprefix", "PlayOnLinux")},
        {"Heroic's prefixes, GOG's key",
         InPrefixFolder(fs::path("Games") / "Heroic" / "Prefixes" / "default", "Heroic", Keys::Gog)},
        {"Heroic's GOG games", InHeroicList(fs::path(".config") / gogList, "Heroic")},
        {"Heroic's GOG games, Flatpak",
         InHeroicList(flatpak / "com.heroicgameslauncher.hgl" / "config" / gogList, "Heroic (Flatpak)")},
        {"Steam, ~/.steam/steam", InSteamLibrary(fs::path(".steam") / "steam", "Steam")},
        {"Steam, ~/.local/share/Steam", InSteamLibrary(fs::path(".local") / "share" / "Steam", "Steam")},
        {"Steam, Flatpak", InSteamLibrary(flatpak / "com.valvesoftware.Steam" / "data" / "Steam", "Steam (Flatpak)")},
        {"Steam, a further library",
         [](LauncherHome& h, const std::string& name, bool withGame) {
             // Steam's own folder holds just the list here; the prefix lies in ~/SteamLibrary, so
             // it can be found solely by following the list.
             ListSteamLibraries(h.home() / ".local" / "share" / "Steam", {h.home() / "SteamLibrary"});
             return InSteamLibrary("SteamLibrary", "Steam")(h, name, withGame);
         }},
    };
    for (const auto& launcher : launchers) {
        SCOPED_TRACE(launcher.what);
        {
            SCOPED_TRACE("found");
            // Each check starts from an empty home folder; otherwise a game from the check before
            // would add a row.
            LauncherHome h;
            const auto row = launcher.install(h, "a", true);
            EXPECT_EQ(h.Found(), std::vector<std::string>{row});
        }
        {
            SCOPED_TRACE("not found");
            LauncherHome h;
            // The returned row is dropped: the installation is there, but nothing in it names the
            // game.
            launcher.install(h, "a", false);
            EXPECT_EQ(h.Found(), std::vector<std::string>{});
        }
        if (launcher.holdsOne) continue;
        {
            SCOPED_TRACE("two found");
            LauncherHome h;
            // Laid out as b, c, a and expected as a, b. The order is therefore by name, not by
            // time of creation or by position in Heroic's list, and c, which has no game, does not
            // end the search.
            const auto second = launcher.install(h, "b", true);
            launcher.install(h, "c", false);
            const auto first = launcher.install(h, "a", true);
            EXPECT_EQ(h.Found(), (std::vector<std::string>{first, second}));
        }
    }
}

TEST(GamePlaces, LaunchersAreSearchedInTurn) {
    LauncherHome h;
    // The four are laid out in exactly the reverse of the order expected below, so a search that
    // followed the order of creation would fail.
    const auto steam = InSteamLibrary(fs::path(".local") / "share" / "Steam", "Steam")(h, "9", true);
    const auto heroic =
        InHeroicList(fs::path(".config") / "heroic" / "gog_store" / "installed.json", "Heroic")(h, "SOF2", true);
    const auto lutris = InPrefixFolder("Games", "Lutris")(h, "sof2", true);
    const auto wine = h.Prefix(h.home() / ".wine", "Wine", Keys::Retail);
    EXPECT_EQ(h.Found(), (std::vector<std::string>{wine, lutris, heroic, steam}));
}

// Each case spoils one place in a home that also holds two good installations, one before and one
// after Heroic in the search order. The result has to be those two rows: a bad place neither adds
// a row nor stops the search.
TEST(GamePlaces, BadInputIsSkippedAndTheOthersAreStillFound) {
    struct Case {
        const char* what;
        std::function<void(LauncherHome&)> spoil;
    };
    const fs::path heroicList = fs::path(".config") / "heroic" / "gog_store" / "installed.json";
    const fs::path steam = fs::path(".local") / "share" / "Steam";
    const fs::path steamList = steam / "steamapps" / "libraryfolders.vdf";
    // Makes the parent folders too, since most of the spoiled files lie where nothing has been
    // laid out yet.
    const auto write = [](const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        WriteBytes(file, text);
    };
    const Case cases[] = {
        {"Heroic's list is not JSON",
         [&](LauncherHome& h) {
             // Cut off inside the path's string, as a half-written file would be.
             write(h.home() / heroicList, "{\"installed\":[{\"appName\":\"1228964594\",\"install_path\":\"/");
         }},
        {"Heroic's list holds other things",
         [&](LauncherHome& h) {
             // Each element fails in its own way: three are not objects, then come an appName that
             // is a number, a path that is an array, a path that is relative and an entry with no
             // path. One bad element must not break the reading of the list.
             write(h.home() / heroicList,
                   "{\"installed\":[5,\"x\",null,{\"appName\":1228964594,\"install_path\":\"/tmp\"},"
                   "{\"appName\":\"1228964594\",\"install_path\":[\"/tmp\"]},"
                   "{\"appName\":\"1228964594\",\"install_path\":\"Games/SOF2\"},{\"appName\":\"1228964594\"}]}");
         }},
        {"Heroic's list is an array",
         [&](LauncherHome& h) {
             // The entry itself is well formed, but the array stands alone, without the object
             // whose "installed" member should hold it.
             write(h.home() / heroicList, "[{\"appName\":\"1228964594\",\"install_path\":\"/tmp\"}]");
         }},
        {"Heroic's game folder has gone",
         [&](LauncherHome& h) {
             // The list has to be written first, because HeroicGame also makes the folder that the
             // next line takes away. What is left is a good entry pointing at nothing.
             h.HeroicGame(h.home() / heroicList, "Heroic", "gone", kGogProductId);
             fs::remove_all(h.home() / "Games" / "Heroic" / "gone");
         }},
        {"Steam's library list is not VDF",
         [&](LauncherHome& h) {
             // Cut off inside the first path. The good Steam prefix lies in Steam's own folder, so
             // it has to be found even when the list of further libraries cannot be read.
             write(h.home() / steamList, "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/srv/steam");
         }},
        {"Steam's library list nests without end",
         [&](LauncherHome& h) {
             std::string vdf = "\"libraryfolders\"";
             // 100,000 blocks are opened and none is closed. A reader that called itself once for
             // each level without a limit could run out of stack here.
             for (int i = 0; i < 100000; ++i) vdf += " { \"0\"";
             write(h.home() / steamList, vdf);
         }},
        {"Steam's library list closes more than it opens",
         [&](LauncherHome& h) { write(h.home() / steamList, "\"libraryfolders\" { \"0\" { \"path\" \"/srv\" } } }"); }},
        {"a prefix folder without system.reg",
         [](LauncherHome& h) { fs::create_directories(h.home() / "Games" / "empty" / "drive_c"); }},
        {"system.reg that is not Wine's",
         [](LauncherHome& h) {
             fs::create_directories(h.home() / "Games" / "garbled");
             // The literal is split after \x7F because E is a hex digit and would be read as part
             // of the escape. The 6 counts the bytes of the joined literal, and the 64 zero bytes
             // come from a count, as a literal taken as a C string would end at the first of them.
             WriteBytes(h.home() / "Games" / "garbled" / "system.reg", std::string("\x7F"
                                                                                   "ELF\x02\x01",
                                                                                   6) +
                                                                           std::string(64, '\0'));
         }},
        {"system.reg that is a folder",
         [](LauncherHome& h) { fs::create_directories(h.home() / "Games" / "odd" / "system.reg"); }},
        {"link loops",
         [](LauncherHome& h) {
             // Four links in three shapes: one inside ~/Games that leads back to it, so that a
             // walk following links would go round for ever, and links that name themselves, which
             // cannot be resolved, as an entry among the prefixes, as ~/.wine and as a launcher's
             // whole folder.
             fs::create_directory_symlink(h.home() / "Games", h.home() / "Games" / "up");
             fs::create_symlink(h.home() / "Games" / "self", h.home() / "Games" / "self");
             fs::create_symlink(h.home() / ".wine", h.home() / ".wine");
             // The parent has to exist before a link can be made in it.
             fs::create_directories(h.home() / ".PlayOnLinux");
             fs::create_symlink(h.home() / ".PlayOnLinux" / "wineprefix", h.home() / ".PlayOnLinux" / "wineprefix");
         }},
        {"a launcher folder that is a file",
         [](LauncherHome& h) {
             // A plain file stands where the launcher's folder of prefixes is looked for, so
             // listing it fails although the path exists.
             fs::create_directories(h.home() / ".local" / "share" / "bottles");
             WriteBytes(h.home() / ".local" / "share" / "bottles" / "bottles", "not a folder");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LauncherHome h;
        // Laid out before spoil runs, because the case with the links puts them in ~/Games and
        // needs that folder to be there.
        const auto lutris = InPrefixFolder("Games", "Lutris")(h, "sof2", true);
        const auto steamPrefix = InSteamLibrary(steam, "Steam")(h, "7", true);
        c.spoil(h);
        EXPECT_EQ(h.Found(), (std::vector<std::string>{lutris, steamPrefix}));
    }
}

TEST(GamePlaces, AnUnreadableFolderIsSkipped) {
    LauncherHome h;
    const auto lutris = InPrefixFolder("Games", "Lutris")(h, "sof2", true);
    // This prefix does hold the game, so it would give a second row if its folder could be read.
    // It has to be laid out before the folder is closed on the next line.
    InPrefixFolder(fs::path(".PlayOnLinux") / "wineprefix", "PlayOnLinux")(h, "hidden", true);
    // Declared after the home folder, so it is destroyed first, before the temporary folder is
    // removed.
    const test::UnreadableFolder unreadable(h.home() / ".PlayOnLinux" / "wineprefix");
    // If the folder could not be made unreadable, the check below would prove nothing, so the test
    // is skipped and gives the reason.
    if (!unreadable.ready()) GTEST_SKIP() << unreadable.why();
    EXPECT_EQ(h.Found(), std::vector<std::string>{lutris});
}

TEST(GamePlaces, WINEPREFIXIsTheOnePrefixSearched) {
    LauncherHome h;
    // A game that an ordinary search would find; its absence from both results shows that the
    // launchers are left out.
    InPrefixFolder("Games", "Lutris")(h, "sof2", true);
    const fs::path own = h.home() / "own-prefix";
    const auto row = h.Prefix(own, "Wine", Keys::Gog);
    {
        // Hides the unset WINEPREFIX of the home folder until the end of this block.
        const ScopedEnvironment winePrefix("WINEPREFIX", own.c_str());
        EXPECT_EQ(h.Found(), std::vector<std::string>{row});
    }
    // The same prefix now has no game. The empty result shows that the search does not fall back
    // to the launchers when WINEPREFIX gives nothing.
    h.Prefix(own, "Wine", Keys::Other);
    const ScopedEnvironment winePrefix("WINEPREFIX", own.c_str());
    EXPECT_EQ(h.Found(), std::vector<std::string>{}) << "the launchers are not searched then";
}

TEST(GamePlaces, APrefixReachedTwiceCountsOnce) {
    LauncherHome h;
    const auto wine = h.Prefix(h.home() / ".wine", "Wine", Keys::Retail);
    fs::create_directories(h.home() / "Games");
    // Puts ~/.wine among Lutris's prefixes as well. Wine is searched before Lutris, so the one row
    // expected carries Wine's name.
    fs::create_directory_symlink(h.home() / ".wine", h.home() / "Games" / "default");
    const fs::path steamFolder = h.home() / ".local" / "share" / "Steam";
    const auto steam = InSteamLibrary(fs::path(".local") / "share" / "Steam", "Steam")(h, "5", true);
    // Steam's own folder under a second name, as Steam links ~/.steam/steam,
    // and listed again by its own list under both names.
    fs::create_directory_symlink(steamFolder, h.home() / ".steam-root");
    fs::create_directories(h.home() / ".steam");
    // Two links in a row lead to Steam's folder, so comparing the paths as written, or following
    // one link, would not show that they are the same.
    fs::create_directory_symlink(h.home() / ".steam-root", h.home() / ".steam" / "steam");
    ListSteamLibraries(steamFolder, {steamFolder, h.home() / ".steam" / "steam", h.home() / "lib-link"});
    // A further library reached through a link, and a prefix in it linked
    // from a third library.
    const auto library = InSteamLibrary("library", "Steam")(h, "6", true);
    // The library is listed under this link's name, but the row expected shows ~/library, the
    // folder the link leads to.
    fs::create_directory_symlink(h.home() / "library", h.home() / "lib-link");
    fs::create_directories(h.home() / "third" / "steamapps" / "compatdata");
    // Here the link is on the prefix's folder and not on the library, so comparing libraries is
    // not enough: 7 is the same prefix as 6.
    fs::create_directory_symlink(h.home() / "library" / "steamapps" / "compatdata" / "6",
                                 h.home() / "third" / "steamapps" / "compatdata" / "7");
    ListSteamLibraries(steamFolder,
                       {steamFolder, h.home() / ".steam" / "steam", h.home() / "lib-link", h.home() / "third"});
    // Kept in a variable because the summary and the list of places asked for below belong to the
    // search that Found runs.
    const auto places = MakeSystemGamePlaces(GameKeys(), SystemFiles());
    EXPECT_EQ(h.Found(*places), (std::vector<std::string>{wine, steam, library}));
    // Each folder is also said once where the search looked.
    EXPECT_EQ(places->SearchSummary(), "looked in 3 Wine prefixes");
    const auto searched = places->SearchedPlaces();
    EXPECT_EQ(
        std::count(searched.begin(), searched.end(), "~/.local/share/Steam/steamapps/compatdata (Steam): 1 prefix"), 1)
        << ::testing::PrintToString(searched);
}

TEST(GamePlaces, SaysWhereItLooked) {
    LauncherHome h;
    // Holds no game but still counts as a place looked in, both in the summary and in the count
    // for ~/Games.
    InPrefixFolder("Games", "Lutris")(h, "a", false);
    InPrefixFolder("Games", "Lutris")(h, "b", true);
    InHeroicList(fs::path(".config") / "heroic" / "gog_store" / "installed.json", "Heroic")(h, "SOF2", false);
    const auto places = MakeSystemGamePlaces(GameKeys(), SystemFiles());
    // Called for the search it makes; the summary and the places are asked for after it.
    places->Current();
    EXPECT_EQ(places->SearchSummary(), "looked in 4 Wine prefixes") << "~/.wine and Lutris's a, b and Heroic";
    // Places that do not exist are listed too, with a count of 0, in the order of the search.
    // ~/Games has 3 folders because Heroic's own folder lies beside a and b, and Heroic's list
    // counts 1 game although its entry is for another product.
    const std::vector<std::string> expected = {
        "~/.wine (Wine)",
        "~/Games (Lutris): 3 folders",
        "~/.local/share/bottles/bottles (Bottles): 0 folders",
        "~/.var/app/com.usebottles.bottles/data/bottles/bottles (Bottles (Flatpak)): 0 folders",
        "~/.PlayOnLinux/wineprefix (PlayOnLinux): 0 folders",
        "~/Games/Heroic/Prefixes/default (Heroic): 0 folders",
        "~/.config/heroic/gog_store/installed.json (Heroic): 1 game",
        "~/.var/app/com.heroicgameslauncher.hgl/config/heroic/gog_store/installed.json (Heroic (Flatpak)): 0 games",
        "~/.steam/steam/steamapps/compatdata (Steam): 0 prefixes",
        "~/.local/share/Steam/steamapps/compatdata (Steam): 0 prefixes",
        "~/.var/app/com.valvesoftware.Steam/data/Steam/steamapps/compatdata (Steam (Flatpak)): 0 prefixes",
    };
    EXPECT_EQ(places->SearchedPlaces(), expected);
}

TEST(GamePlaces, TheFolderThePlayerPointedAtComesLast) {
    LauncherHome h;
    const auto lutris = InPrefixFolder("Games", "Lutris")(h, "sof2", true);
    const fs::path game = h.home() / "elsewhere" / "SOF2";
    // demo/mp in place of base/mp is what makes the row expected below say "MP TEST release".
    fs::create_directories(game / "demo" / "mp");
    const std::string configDir = SystemPathText(game) + "\\demo\\mp";
    // The choice is stored in the player's own registry before the search is made, as a Windows
    // path to the config folder and not to the game's folder.
    MakeUserRegistry(SystemFiles())->WriteRegString(kOwnKey, kPointedGameValue, configDir);

    const auto places = MakeSystemGamePlaces(GameKeys(), SystemFiles());
    const auto found = FindInstallations(*places);
    // Stops the test here if a row is missing, since found[1] is used from here on.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(RowText(found[0]), lutris);
    EXPECT_EQ(RowText(found[1]), "MP TEST release" + (kDash + std::string("chosen")) + kDash + "~/elsewhere/SOF2");
    EXPECT_EQ(found[1].record.configDir, configDir);
    // The Windows path has to lead back to the very folder it was made from, so that the config
    // file can be opened.
    EXPECT_EQ(found[1].place.toNative(ConfigFileIn(configDir)), game / "demo" / "mp" / "sof2mp.cfg");
    EXPECT_EQ(places->SearchedPlaces().back(), "the folder chosen: " + configDir);
    // The choice is still stored at this point, so a search that took it in would give two rows.
    const auto alone = FindInstallations(*MakePrefixGamePlaces(GameKeys(), SystemFiles(), h.home() / "Games" / "sof2"));
    ASSERT_EQ(alone.size(), 1u) << "a command given one prefix searches it alone";
    EXPECT_EQ(alone[0].place.root, h.home() / "Games" / "sof2");

    // It keeps its own backup record, apart from the prefixes' and the player's.
    found[1].place.registry->WriteRegString(kOwnKey, kBackupRecordValue, "Yes");
    // Read through a new search and not through found, so the record has to outlast the object
    // that wrote it.
    EXPECT_EQ(FindInstallations(*places)[1].place.registry->ReadRegString(kOwnKey, kBackupRecordValue), "Yes");
    EXPECT_EQ(found[0].place.registry->ReadRegString(kOwnKey, kBackupRecordValue), "");
    EXPECT_EQ(MakeUserRegistry(SystemFiles())->ReadRegString(kOwnKey, kBackupRecordValue), "");

    // Another folder chosen takes its place; a value that names none is passed over.
    MakeUserRegistry(SystemFiles())->WriteRegString(kOwnKey, kPointedGameValue, "Z:\\nowhere");
    // The same places object is asked again, so the stored choice has to be read anew at each
    // search and not just when the object is made.
    EXPECT_EQ(h.Found(*places), std::vector<std::string>{lutris});
}

TEST(GamePlaces, LooksAgainOnlyWhereAStampChanged) {
    LauncherHome h;
    const fs::path games = h.home() / "Games";
    const auto a = h.Prefix(games / "a", "Lutris", Keys::Retail);
    // An empty folder that the first search already lists, so that the game put in it later brings
    // no new entry to ~/Games.
    fs::create_directories(games / "c");
    const auto places = MakeSystemGamePlaces(GameKeys(), SystemFiles());
    EXPECT_EQ(h.Found(*places), std::vector<std::string>{a});

    // A prefix added while the folder's time stands still is not seen: the
    // folder is not listed again.
    const auto listed = fs::last_write_time(games);
    const auto b = h.Prefix(games / "b", "Lutris", Keys::Retail);
    // Adding b changed the time of ~/Games; setting it back hides the addition. One second more,
    // below, is enough to have the folder listed again.
    fs::last_write_time(games, listed);
    EXPECT_EQ(h.Found(*places), std::vector<std::string>{a});
    fs::last_write_time(games, listed + std::chrono::seconds(1));
    EXPECT_EQ(h.Found(*places), (std::vector<std::string>{a, b}));

    // A prefix listed before is watched through its own system.reg.
    const auto c = h.Prefix(games / "c", "Lutris", Keys::Gog);
    // Keeps the time of ~/Games at the value last seen, so the new row can come only from watching
    // c itself.
    fs::last_write_time(games, listed + std::chrono::seconds(1));
    EXPECT_EQ(h.Found(*places), (std::vector<std::string>{a, b, c}));
    // Takes the game's key out of a prefix already found. Its row has to go, so what is remembered
    // about a has to be dropped as well.
    h.Prefix(games / "a", "Lutris", Keys::Other);
    EXPECT_EQ(h.Found(*places), (std::vector<std::string>{b, c}));
}

TEST(GamePlaces, HeroicsGameLiesOnDriveZAndKeepsItsOwnRecord) {
    LauncherHome h;
    // The folder's name holds a space, which has to come through the list, the record and the path
    // back unchanged.
    InHeroicList(fs::path(".config") / "heroic" / "gog_store" / "installed.json", "Heroic")(h, "SOF2 Gold", true);
    InPrefixFolder("Games", "Lutris")(h, "sof2", true);
    const auto found = FindInstallations(*MakeSystemGamePlaces(GameKeys(), SystemFiles()));
    ASSERT_EQ(found.size(), 2u);
    // Lutris is searched before Heroic, so Heroic's game is the second row.
    const auto& heroic = found[1];
    const fs::path folder = h.home() / "Games" / "Heroic" / "SOF2 Gold";
    // Outside a prefix the game is reached through Z:, which Wine maps to the root folder:
    // /tmp/x/home/Games becomes Z:\tmp\x\home\Games.
    std::string windowsText = "Z:" + folder.string();
    std::replace(windowsText.begin(), windowsText.end(), '/', '\\');
    EXPECT_EQ(heroic.record, (InstallRecord{Edition::Gog, windowsText, windowsText + "\\base\\mp"}));
    EXPECT_EQ(heroic.place.toNative(ConfigFileIn(heroic.record.configDir)), folder / "base" / "mp" / "sof2mp.cfg");
    EXPECT_EQ(heroic.place.toNative("C:\\Games"), std::nullopt) << "nothing but Z: outside a prefix";

    heroic.place.registry->WriteRegString(kOwnKey, kBackupRecordValue, "Yes");
    // A wholly new search reads the record back, so it is stored on disk for this game and not
    // held in memory. The two checks after it show that neither the Lutris prefix nor the player's
    // own registry received it.
    EXPECT_EQ(FindInstallations(*MakeSystemGamePlaces(GameKeys(), SystemFiles()))[1].place.registry->ReadRegString(
                  kOwnKey, kBackupRecordValue),
              "Yes");
    EXPECT_EQ(found[0].place.registry->ReadRegString(kOwnKey, kBackupRecordValue), "");
    EXPECT_EQ(MakeUserRegistry(SystemFiles())->ReadRegString(kOwnKey, kBackupRecordValue), "");
}

}  // namespace
}  // namespace sof2
