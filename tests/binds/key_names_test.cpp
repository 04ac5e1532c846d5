// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sof2
