// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "launchers/launcher_lists.h"

namespace sof2 {
namespace {

namespace fs = std::filesystem;

// "libraryfolders" { "0" { "0" { ... with the libraries' path at the bottom.
std::string NestedBlocks(int depth) {
    // With depth 1 this gives "libraryfolders" { "0" "/a" }, the older form where the number holds
    // the path itself, so that case still expects /a.
    std::string vdf = "\"libraryfolders\"";
    for (int i = 0; i < depth; ++i) vdf += " { \"0\"";
    vdf += " \"/a\"";
    // One closing brace for each opened one: the text stays balanced at any depth, so the empty
    // result at depth 40 cannot come from an unclosed block.
    for (int i = 0; i < depth; ++i) vdf += " }";
    return vdf;
}

TEST(LauncherLists, HeroicsGogGames) {
    struct Case {
        const char* what;
        std::string json;
        std::vector<HeroicGame> games;
    };
    // A bad entry costs only itself: the empty id, the relative folder, the number as id, the
    // missing id and the bare array are skipped, and the entry with id 3 after them is still
    // found. A fault in the document costs the whole list: the text cut short holds one complete
    // entry and still gives no games.
    const Case cases[] = {
        {"as Heroic writes it",
         R"({"installed":[{"platform":"windows","executable":"SoF2MP.exe","install_path":"/home/p/Games/Heroic/SOF2",
             "install_size":"1.2 GiB","is_dlc":false,"version":"1.03","appName":"1228964594","language":"en-US"},
            {"platform":"linux","install_path":"/home/p/Games/Heroic/Other","appName":"1207658930"}]})",
         {{"1228964594", "/home/p/Games/Heroic/SOF2"}, {"1207658930", "/home/p/Games/Heroic/Other"}}},
        {"escapes and characters outside ASCII",
         R"({"installed":[{"appName":"1","install_path":"/g/S\u00f6ldner \"2\""}]})",
         {{"1", "/g/S\xC3\xB6ldner \"2\""}}},
        {"entries without an id or an absolute folder are left out",
         R"({"installed":[{"appName":"","install_path":"/a"},{"appName":"1","install_path":"rel"},
            {"appName":2,"install_path":"/b"},{"install_path":"/c"},[],{"appName":"3","install_path":"/d"}]})",
         {{"3", "/d"}}},
        {"no list", R"({"games":[]})", {}},
        {"a list of something else", R"({"installed":{"appName":"1","install_path":"/a"}})", {}},
        {"an array at the top", R"([{"appName":"1","install_path":"/a"}])", {}},
        {"cut short", R"({"installed":[{"appName":"1","install_path":"/a"})", {}},
        {"not JSON",
         "\x7F"
         "ELF",
         {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists are compared in order, so the games must come back in the order of the file.
        EXPECT_EQ(HeroicGogGames(c.json), c.games);
    }
}

TEST(LauncherLists, SteamsLibraryFolders) {
    struct Case {
        const char* what;
        std::string vdf;
        std::vector<fs::path> folders;
    };
    // Keys match in either letter case: LibraryFolders and the bare word PATH are both accepted.
    // In the older form TimeNextStatsReport and ContentStatsID sit beside the numbered key, and
    // their values must not be taken for folders. Broken structure gives an empty list even where
    // a complete library came before the fault, as with the block closed twice.
    const Case cases[] = {
        {"as Steam writes it now",
         "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.local/share/Steam\"\n\t\t\"label\"\t\t\"\"\n"
         "\t\t\"contentid\"\t\t\"123\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
         "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n\t}\n}\n",
         {"/home/p/.local/share/Steam", "/mnt/games/SteamLibrary"}},
        {"the older form",
         "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"ContentStatsID\"\t\t\"-1\"\n"
         "\t\"1\"\t\t\"/mnt/games/SteamLibrary\"\n}\n",
         {"/mnt/games/SteamLibrary"}},
        {"escapes, comments and bare words",
         "// written by hand\n\"libraryfolders\" { \"0\" { PATH \"/mnt/a \\\"b\\\"\\\\c\" } // the first\n }",
         {"/mnt/a \"b\"\\c"}},
        {"a folder not numbered is no library", "\"libraryfolders\" { \"x\" { \"path\" \"/a\" } }", {}},
        {"another list", "\"config\" { \"0\" { \"path\" \"/a\" } }", {}},
        {"a string not closed", "\"libraryfolders\" { \"0\" { \"path\" \"/a } }", {}},
        {"a block not closed", "\"libraryfolders\" { \"0\" { \"path\" \"/a\" }", {}},
        {"a block closed twice", "\"libraryfolders\" { \"0\" { \"path\" \"/a\" } } }", {}},
        {"a key without a value", "\"libraryfolders\" { \"0\" }", {}},
        {"nested deeper than any list", NestedBlocks(40), {}},
        {"nested as deep as a list may be", NestedBlocks(1), {"/a"}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // EXPECT rather than ASSERT lets the cases after a failed one still run, and the trace
        // above names the one that failed.
        EXPECT_EQ(SteamLibraryFolders(c.vdf), c.folders);
    }
}

}  // namespace
}  // namespace sof2
