// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "launchers/game_places.h"
#include "startup/installations.h"
#include "support/fixed_places.h"
#include "support/memory_registry.h"
#include "support/scoped_environment.h"

namespace sof2 {

using test::MemoryRegistry;
namespace {

namespace fs = std::filesystem;

// Checks the text by which an installation is shown in a list: edition, launcher and folder,
// joined by dashes. Each case builds its own place and installation, and the row is compared
// whole, so separators count too.
TEST(InstallationRows, NameTheEditionTheLauncherAndTheFolder) {
    // Set for the whole test, as the rows shorten this folder to a tilde. The case of
    // /home/player2 starts with the same letters but lies outside, so it must stay in full.
    const test::ScopedEnvironment home("HOME", "/home/player");
    struct Case {
        const char* what;
        Edition edition;
        std::string launcher;
        std::optional<fs::path> folder;
        std::string row;
    };
    const Case cases[] = {
        {"retail in a prefix of the home folder", Edition::Retail, "Lutris", "/home/player/Games/sof2/drive_c/SOF2",
         "Retail edition \xE2\x80\x94 Lutris \xE2\x80\x94 ~/Games/sof2/drive_c/SOF2"},
        {"test release outside the home folder", Edition::TestRelease, "Wine", "/srv/wine/drive_c/SOF2",
         "MP TEST release \xE2\x80\x94 Wine \xE2\x80\x94 /srv/wine/drive_c/SOF2"},
        {"GOG edition of Heroic", Edition::Gog, "Heroic", "/home/player/Games/Heroic/SOF2",
         "GOG edition \xE2\x80\x94 Heroic \xE2\x80\x94 ~/Games/Heroic/SOF2"},
        {"a folder beside the home folder's name", Edition::Gog, "Heroic", "/home/player2/SOF2",
         "GOG edition \xE2\x80\x94 Heroic \xE2\x80\x94 /home/player2/SOF2"},
        {"no launcher: Windows' own registry", Edition::Retail, "", "/srv/SOF2",
         "Retail edition \xE2\x80\x94 /srv/SOF2"},
        {"a folder not on this system: the registry's text", Edition::Retail, "Wine", std::nullopt,
         "Retail edition \xE2\x80\x94 Wine \xE2\x80\x94 \\\\server\\S\xC3\xB6ldner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRegistry keys;
        // The mapper ignores its text and returns the case's folder. With nullopt the row has to
        // fall back to the registry's path.
        const GamePlace place{c.launcher, "/prefix", test::Lent(keys), [&c](const std::string&) { return c.folder; }};
        // The single byte F6 must come out as the UTF-8 pair C3 B6 when this text is shown.
        const Installation installation{place, {c.edition, "\\\\server\\S\xF6ldner", "unused"}};
        EXPECT_EQ(RowText(installation), c.row);
    }
}

}  // namespace
}  // namespace sof2
