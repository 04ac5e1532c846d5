// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/native_path.h"

namespace sof2 {
namespace {

TEST(NativePath, RegistryTextIsTakenAsItIs) {
    // Two backslashes in a row, as an install path ending in one gives.
    EXPECT_EQ(ToNativePath("C:\\Games\\SOF2\\\\base\\mp"), std::filesystem::path(L"C:\\Games\\SOF2\\\\base\\mp"));
    EXPECT_EQ(ToNativePath("\\\\server\\share\\SOF2"), std::filesystem::path(L"\\\\server\\share\\SOF2"));
}

TEST(NativePath, BytesGoThroughTheSystemCodePage) {
    if (GetACP() != 1252) GTEST_SKIP() << "the system code page is not Windows-1252";
    EXPECT_EQ(ToNativePath("C:\\Spiele\\Soldier \xE9\x80"), std::filesystem::path(L"C:\\Spiele\\Soldier \u00E9\u20AC"));
}

}  // namespace
}  // namespace sof2
