// SPDX-License-Identifier: MIT
// The game's code page and the exact conversion under the system's code
// page; ctest runs these again in the locales that give 1251 and 65001
// (in-locale).
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "support/system_code_page.h"
#include "text/ansi_lower.h"
#include "text/code_page.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

using test::SystemCodePage;

TEST_F(SystemCodePage, TheGameCodePageIsASingleByteOne) {
    EXPECT_EQ(GameCodePage(), system->gameCodePage);
    EXPECT_EQ(LowerAnsi(system->capitals), system->smalls);
}

TEST_F(SystemCodePage, TheExactConversionNeverGuesses) {
    const auto exact = Utf8ToAnsiExact(system->typed);
    EXPECT_TRUE(exact.ok());
    EXPECT_EQ(exact.bytes, system->written);
    const auto foreign = Utf8ToAnsiExact(system->foreign);
    EXPECT_FALSE(foreign.ok());
    EXPECT_EQ(foreign.missing, system->lacked);
    EXPECT_TRUE(foreign.bytes.empty());
    EXPECT_TRUE(Utf8ToAnsiExact("\xC0\x80").malformed) << "an overlong NUL";

    // Windows' best fit would give 'A' for these, its default character '?'.
    for (const char32_t c : {U'\u0100', U'\uFF21', U'\u2200', U'\U0001F600', system->lacked}) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_EQ(CharToAnsi(c), std::nullopt);
    }
    EXPECT_EQ(CharToAnsi(U'?'), '?');
    EXPECT_EQ(CharToAnsi(U'\u20AC'), system->written.back()) << "the euro sign";
}

}  // namespace
}  // namespace sof2
