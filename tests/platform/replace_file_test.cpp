// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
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
    for (int i = 0; i < 3000; ++i) texts.push_back(i % 7 == 0 ? "" : std::to_string(i) + "\r\n");
    texts.push_back(std::string(1 << 20, 'x'));
    const std::vector<std::string_view> parts(texts.begin(), texts.end());
    std::string whole;
    for (const auto& text : texts) whole += text;

    ASSERT_EQ(ReplaceFileAtomically(file, parts).status, ReplaceStatus::Replaced);
    EXPECT_EQ(test::ReadBytes(file), whole);
    ASSERT_EQ(ReplaceFileAtomically(file, std::span<const std::string_view>()).status, ReplaceStatus::Replaced);
    EXPECT_EQ(test::ReadBytes(file), "");
}

// A file written by another program after it was read is left as that
// program wrote it; one that nobody touched is replaced. A file that was
// missing when read must still be missing.
TEST(ReplaceFileAtomically, GivenWhatWasReadItReplacesOnlyAnUnchangedFile) {
    test::TempFolder folder;
    const auto file = folder / "sof2mp.cfg";
    const std::string_view ours = "ours\r\n";
    struct Case {
        const char* what;
        std::optional<std::string> before;
        std::optional<std::string> meanwhile;  // another program's write after the read
        ReplaceStatus status;
        std::optional<std::string> after;
    };
    const Case cases[] = {
        {"untouched", "old\r\n", std::nullopt, ReplaceStatus::Replaced, "ours\r\n"},
        {"rewritten meanwhile", "old\r\n", "the game's own\r\n", ReplaceStatus::Changed, "the game's own\r\n"},
        {"rewritten with as many bytes", "old\r\n", "new\r\n", ReplaceStatus::Changed, "new\r\n"},
        {"missing, then made", std::nullopt, "made\r\n", ReplaceStatus::Changed, "made\r\n"},
        {"missing and still missing", std::nullopt, std::nullopt, ReplaceStatus::Replaced, "ours\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        if (c.before) test::WriteBytes(file, *c.before);
        FileAsRead read;
        if (c.before) read.stamp = ReadWholeFile(file).stamp;
        // Rewritten in place, as the game writes it: the same file, new bytes.
        if (c.meanwhile) test::WriteBytes(file, *c.meanwhile);
        EXPECT_EQ(
            ReplaceFileAtomically(file, std::span<const std::string_view>(&ours, 1), {.unchangedSince = &read}).status,
            c.status);
        EXPECT_EQ(test::ReadBytes(file), c.after);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

}  // namespace
}  // namespace sof2
