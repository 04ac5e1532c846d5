// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace sof2 {
namespace {

// More parts than one system call takes, of every size down to nothing.
TEST(ReplaceFileAtomically, WritesItsPartsInOrderHoweverMany) {
    test::TempFolder folder;
    const auto file = folder / "parts.cfg";
    test::WriteBytes(file, "old\r\n");
    std::vector<std::string> texts;
    // Every seventh part is empty, the first one included, so nothing may treat an empty part as
    // the end of the list.
    for (int i = 0; i < 3000; ++i) texts.push_back(i % 7 == 0 ? "" : std::to_string(i) + "\r\n");
    texts.push_back(std::string(1 << 20, 'x'));
    // The views point into texts, so they are made only after its last push_back; growing the
    // vector later could leave them dangling.
    const std::vector<std::string_view> parts(texts.begin(), texts.end());
    std::string whole;
    for (const auto& text : texts) whole += text;

    ASSERT_EQ(ReplaceFileAtomically(file, parts).status, ReplaceStatus::Replaced);
    EXPECT_EQ(test::ReadBytes(file), whole);
    // No parts at all still replaces the file: it ends up empty, not left alone.
    ASSERT_EQ(ReplaceFileAtomically(file, std::span<const std::string_view>()).status, ReplaceStatus::Replaced);
    EXPECT_EQ(test::ReadBytes(file), "");
}

}  // namespace
}  // namespace sof2
