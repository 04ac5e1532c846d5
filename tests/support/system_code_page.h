// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace sof2::test {

// What a name comes to under one system code page.
struct SystemCase {
    UINT systemCodePage;
    unsigned gameCodePage;
    std::string typed;    // UTF-8, as the name box gives it
    std::string written;  // the name's bytes in the file
    std::string capitals;
    std::string smalls;      // the capitals' bytes in lower case
    std::string foreign;     // a name with a character the game's code page lacks
    char32_t lacked;         // that character
    std::string lackedSaid;  // as a refusal names it
};

// With UTF-8 as the system's code page the game's bytes are Windows-1252's.
inline const SystemCase kCases[] = {
    {1252, 1252, "Caf\u00E9 \u20AC", "Caf\xE9 \x80", "\xC9\xA8\x80", "\xE9\xA8\x80", "Caf\u00E9 \u0416", U'\u0416',
     "\"\u0416\" (U+0416)"},
    {65001, 1252, "Caf\u00E9 \u20AC", "Caf\xE9 \x80", "\xC9\xA8\x80", "\xE9\xA8\x80", "Caf\u00E9 \u0416", U'\u0416',
     "\"\u0416\" (U+0416)"},
    {1251, 1251, "\u0416\u0435\u043D\u044F \u20AC", "\xC6\xE5\xED\xFF \x88", "\xC9\xA8\x80", "\xE9\xB8\x90",
     "\u0416\u0435\u043D\u044F \u00E9", U'\u00E9', "\"\u00E9\" (U+00E9)"},
};

inline const SystemCase* ThisSystem() {
    for (const auto& c : kCases)
        if (c.systemCodePage == GetACP()) return &c;
    return nullptr;
}

class SystemCodePage : public ::testing::Test {
protected:
    void SetUp() override {
        system = ThisSystem();
        if (!system) GTEST_SKIP() << "no case for the system code page " << GetACP();
    }
    const SystemCase* system = nullptr;
};

}  // namespace sof2::test
