// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "text/code_page.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace sof2 {
namespace {

// Off Windows the code page is always Windows-1252; on Windows it is the
// system's, which is 1252 on western systems and under wine's defaults.
bool AnsiIsWindows1252() {
#ifdef _WIN32
    return GetACP() == 1252;
#else
    return true;
#endif
}

class Windows1252 : public ::testing::Test {
protected:
    void SetUp() override {
        if (!AnsiIsWindows1252()) GTEST_SKIP() << "the system code page is not Windows-1252";
    }
};

TEST(CodePage, EveryByteComesBackUnchanged) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

TEST(CodePage, ControlsAndAsciiAreThemselves) {
    std::string controls;
    for (int byte = 1; byte < 128; ++byte) controls += static_cast<char>(byte);
    EXPECT_EQ(AnsiToUtf8(controls), controls);
}

TEST_F(Windows1252, Mapping) {
    EXPECT_EQ(AnsiToUtf8("\x80"), "\u20AC");
    EXPECT_EQ(AnsiToUtf8("\x9F"), "\u0178");
    EXPECT_EQ(AnsiToUtf8("\xE9"), "\u00E9");
    // The unassigned bytes keep their value as C1 controls.
    for (const int byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(AnsiToUtf8(one), std::string({static_cast<char>(0xC2), static_cast<char>(byte)}));
    }
}

TEST_F(Windows1252, CharactersOutsideBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToAnsi("a\u4E2D\u20ACb"),
              "a?\x80"
              "b");
    EXPECT_EQ(Utf8ToAnsi("\xFF"), "?");
    // No look-alike letter: what cannot be written shows as lost.
    EXPECT_EQ(Utf8ToAnsi("\u0100\u0142"), "??");
}

}  // namespace
}  // namespace sof2
