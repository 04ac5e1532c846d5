// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "launchers/game_places.h"
#include "platform/native_path.h"

namespace sof2 {
namespace {

TEST(NativePath, RegistryTextIsTakenAsItIs) {
    // Two backslashes in a row, as an install path ending in one gives.
    EXPECT_EQ(SystemNativePath("C:\\Games\\SOF2\\\\base\\mp"), std::filesystem::path(L"C:\\Games\\SOF2\\\\base\\mp"));
    EXPECT_EQ(SystemNativePath("\\\\server\\share\\SOF2"), std::filesystem::path(L"\\\\server\\share\\SOF2"));
}

// UTF-8, whatever the code page: a folder it cannot spell stays whole.
TEST(NativePath, TextIsUtf8) {
    const std::string text = "C:\\Spiele\\Soldier \u00E9\u20AC \u03A3\u03C4\u03C1 \u58EB\u5175 \U0001F3AE";
    EXPECT_EQ(SystemNativePath(text),
              std::filesystem::path(L"C:\\Spiele\\Soldier \u00E9\u20AC \u03A3\u03C4\u03C1 \u58EB\u5175 \U0001F3AE"));
    EXPECT_EQ(PathTextToUtf8(text), text) << "shown as it is";
}

}  // namespace
}  // namespace sof2
