// SPDX-License-Identifier: MIT
// A player's copy of the file in Windows' VirtualStore, run under wine with
// %LOCALAPPDATA% in a folder of the test's.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "platform/virtual_store.h"
#include "support/virtual_store_folders.h"

namespace sof2 {
namespace {

using test::ScopedLocalAppData;
using test::ShortPath;
namespace fs = std::filesystem;

TEST(VirtualStore, TheCopyLiesUnderTheStoreWithoutTheDrive) {
    // The texts with a rooted drive keep all that follows it: "d:\\Spiele" lands in the same store
    // as a path on C:, under VirtualStore\Spiele.
    const ScopedLocalAppData store(L"C:\\users\\p\\AppData\\Local");
    struct Case {
        std::string windowsText;
        std::optional<fs::path> copy;
    };
    // The last three have no drive with a root behind it: a network share, a path relative to the
    // drive's current folder, and a plain relative one. None has a copy.
    const Case cases[] = {
        {"C:\\Program Files (x86)\\SOF2\\base\\mp\\sof2mp.cfg",
         fs::path(L"C:\\users\\p\\AppData\\Local\\VirtualStore\\Program Files (x86)\\SOF2\\base\\mp\\sof2mp.cfg")},
        {"d:\\\\Spiele\\S\u00F6ldner \u03A3\u58EB",
         fs::path(L"C:\\users\\p\\AppData\\Local\\VirtualStore\\Spiele\\S\u00F6ldner \u03A3\u58EB")},
        {"C:/Program Files (x86)/SOF2\\base/mp",
         fs::path(L"C:\\users\\p\\AppData\\Local\\VirtualStore\\Program Files (x86)\\SOF2\\base\\mp")},
        {"\\\\server\\share\\SOF2", std::nullopt},
        {"C:Games", std::nullopt},
        {"Games\\SOF2", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowsText);
        // Paths compare element by element, so doubled or forward slashes in a result would pass
        // too.
        EXPECT_EQ(VirtualStoreCopy(c.windowsText), c.copy);
    }
    // Stands inside the first scope, and is undone before it.
    const ScopedLocalAppData none(nullptr);
    EXPECT_EQ(VirtualStoreCopy("C:\\Program Files\\SOF2"), std::nullopt);
}

using VirtualStoreTest = test::VirtualStoreFolders;

TEST_F(VirtualStoreTest, AShortPathGivesTheCopyUnderTheLongOne) {
    const std::string shortPath = ShortPath(install);
    // Were both spellings equal, the check below would compare a long path with itself and prove
    // nothing.
    ASSERT_NE(shortPath, installText) << "the system gives the folder no short name";
    EXPECT_EQ(VirtualStoreCopy(shortPath + "\\base\\mp\\sof2mp.cfg"), storedMp / "sof2mp.cfg");
}

}  // namespace
}  // namespace sof2
