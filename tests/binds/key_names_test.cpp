// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "binds/bind_line.h"
#include "binds/key_names.h"

namespace sof2 {
namespace {

TEST(KeyNames, ReferenceTextIsExact) {
    const auto& text = KeyNameReference();
    EXPECT_EQ(text.size(), 352u);
    EXPECT_TRUE(text.starts_with("-(any letter)\r\n-space\r\n"));
    EXPECT_NE(text.find("-end\r\n\r\nKey Pad values\r\n\r\n-kp_del\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("-kp_pgup\r\n-kp_minus \r\n"));
}

// Every name the reference shows is one the game knows: a bind the
// reference suggests is never refused.
TEST(KeyNames, EveryNameOfTheReferenceIsKnown) {
    std::string_view text = KeyNameReference();
    std::size_t names = 0;
    for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos; text.remove_prefix(end + 2)) {
        std::string_view line = text.substr(0, end);
        if (!line.starts_with('-') || line == "-(any letter)") continue;
        line.remove_prefix(1);
        line = line.substr(0, line.find_first_of(" ="));
        if (line == "F1") {
            for (int n = 1; n <= 12; ++n) EXPECT_EQ(WhyNotAKey("F" + std::to_string(n)), std::nullopt);
            continue;
        }
        ++names;
        EXPECT_EQ(WhyNotAKey(line), std::nullopt) << line;
    }
    EXPECT_EQ(names, 27u);
}

// A key the game knows, in any letter case, or one character; anything else
// is refused, with the nearest name where one is close.
TEST(KeyNames, KeysTheGameKnowsAndTheNearestToOneItDoesNot) {
    for (const char* known : {"F1", "f15", "KP_5", "kp_star", "MOUSE2", "mwheelup", "JOY32", "AUX16", "SEMICOLON",
                              "0x7f", "0XA0", "a", "Z", "5", "[", "\xE9"})
        EXPECT_EQ(WhyNotAKey(known), std::nullopt) << known;
    struct Refused {
        const char* key;
        std::optional<std::string> nearest;
    };
    const Refused refused[] = {
        {"KP5", "KP_5"},     {"F1O", "F10"},          {"F16", "F10"},
        {"ENTRE", "ENTER"},  {"mouse", "MOUSE1"},     {"NOPE", std::nullopt},
        {"KP_*", "KP_5"},    {"JOY33", "JOY13"},      {"0x7g", std::nullopt},
        {"", std::nullopt},  {"F1 F2", std::nullopt}, {"\"", std::nullopt},
        {";", std::nullopt}, {" ", std::nullopt},     {"TotallyNotAKeyName", std::nullopt},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.key);
        const auto why = WhyNotAKey(c.key);
        ASSERT_TRUE(why.has_value());
        if (c.nearest)
            EXPECT_TRUE(why->starts_with("did you mean " + *c.nearest + "? A key is one character")) << *why;
        else
            EXPECT_TRUE(why->starts_with("a key is one character")) << *why;
    }
    // A line may bind a key the game does not know; unbinding it is allowed.
    EXPECT_EQ(WhyNotAKeyWord("KP_*"), std::nullopt);
    EXPECT_EQ(WhyNotAKeyWord("NOPE"), std::nullopt);
    EXPECT_NE(WhyNotAKeyWord("F1 \"quit\""), std::nullopt);
}

}  // namespace
}  // namespace sof2
