// SPDX-License-Identifier: MIT
// Any bytes as a prefix's system.reg: the reader never crashes, what it keeps
// comes back whole through its own writer, a search for a few keys keeps
// exactly those of the whole file, and the game's keys are looked up through
// the prefix registry on a real file.

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "startup/game_location.h"
#include "support/prefix_registry.h"
#include "wine/reg_key_search.h"
#include "wine/registry_wine.h"
#include "wine/wine_reg_text.h"

namespace {

using namespace sof2;
using fuzz::Require;

bool SameValues(const WineRegistryText& a, const WineRegistryText& b) {
    if (a.win64 != b.win64 || a.keys.size() != b.keys.size()) return false;
    for (auto i = a.keys.begin(), j = b.keys.begin(); i != a.keys.end(); ++i, ++j) {
        if (i->first != j->first || i->second.path != j->second.path) return false;
        if (i->second.values.size() != j->second.values.size()) return false;
        for (auto v = i->second.values.begin(), w = j->second.values.begin(); v != i->second.values.end(); ++v, ++w)
            if (v->first != w->first || v->second.name != w->second.name || v->second.text != w->second.text)
                return false;
    }
    return true;
}

void LookUpTheGame(std::string_view bytes) {
    const auto prefix = fuzz::Folder();
    {
        std::ofstream file(prefix / "system.reg", std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Require(static_cast<bool>(file.flush()), "cannot write system.reg");
    }
    // A fresh registry each time: its cache goes by size and time, which two
    // inputs written in one clock tick may share.
    const auto registry = test::PrefixRegistry(SystemFiles(), prefix, prefix / "own.reg");
    const auto folder = ReadInstallRecord(*registry);
    Require(!folder || folder->configDir == folder->installPath +
                                                (folder->edition == Edition::TestRelease ? "\\demo\\mp" : "\\base\\mp"),
            "ConfigDir without its folder");
}

// The game's keys in both views of a prefix, and one key of Wine's own.
const KeySet kKept = {
    "software\\activision\\soldier of fortune ii - double helix",
    "software\\wow6432node\\activision\\soldier of fortune ii - double helix",
    "software\\wow6432node\\gog.com\\games\\1228964594",
    "software\\wine\\drives",
};

void SearchForKeys(std::string_view bytes, const WineRegistryText& whole) {
    WineRegistryText expected;
    expected.win64 = whole.win64;
    for (const auto& [folded, key] : whole.keys)
        if (kKept.contains(folded)) expected.keys.emplace(folded, key);
    RegKeySearch search(kKept);
    search.Scan(bytes, 0);
    Require(SameValues(search.Found(bytes), expected), "a search keeps other values than the whole file has");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const WineRegistryText parsed = ParseWineRegistry(bytes);
    for (const auto& [folded, key] : parsed.keys)
        Require(key.path == NormalKeyPath(key.path), "a key path not in normal form");

    const WineRegistryText again = ParseWineRegistry(FormatWineRegistry(parsed));
    Require(SameValues(parsed, again), "written values read back otherwise");

    SearchForKeys(bytes, parsed);
    LookUpTheGame(bytes);
    return 0;
}
