// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "text/ansi_lower.h"

namespace sof2 {
namespace {

TEST(LowerAnsi, LowersTheLettersOfTheCodePageOnly) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string lower;
    };
    // In Windows-1252 the gap between the two cases varies: \xC9 gives \xE9, \x8A gives \x9A and
    // \x9F gives \xFF. \xD7 lies among the accented capitals and must still stay. The controls
    // carry their length, 5, since a plain literal would end at the leading NUL.
    const Case cases[] = {
        {"ASCII", "BIND F5 kp_*", "bind f5 kp_*"},
        {"S caron, OE, Z caron, Y diaeresis", "\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"},
        {"accented capitals", "\xC0\xC9\xD6\xD8\xDE", "\xE0\xE9\xF6\xF8\xFE"},
        {"multiplication sign, sharp s and small letters stay", "\xD7\xDF\xE0\x9A", "\xD7\xDF\xE0\x9A"},
        {"controls stay", std::string("\x00\x01\x1F^7", 5), std::string("\x00\x01\x1F^7", 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LowerAnsi(c.bytes), c.lower);
    }
}

}  // namespace
}  // namespace sof2
