// SPDX-License-Identifier: MIT
// Any bytes as Heroic's installed.json or Steam's libraryfolders.vdf: the
// readers never crash, and what they give is what a launcher's list can name.

#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "launchers/launcher_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sof2::fuzz::Require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& game : sof2::HeroicGogGames(bytes))
        Require(!game.productId.empty() && game.folder.is_absolute(), "a Heroic game without an id or a folder");
    for (const auto& library : sof2::SteamLibraryFolders(bytes))
        Require(!library.empty(), "a Steam library without a folder");
    return 0;
}
