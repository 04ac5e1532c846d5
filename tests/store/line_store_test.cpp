// SPDX-License-Identifier: MIT
#include "support/line_buffer_compare.h"
#include "support/line_store_fixture.h"

namespace sof2 {
namespace {

using test::EntriesIn;
using test::LineStoreTest;
using test::ReadBytes;
using test::WriteBytes;

// Exercises the load, save and path checks of the line store on real files through the system's
// file access. Most tests write raw bytes to cfg, load them into a LineBuffer or save one, and
// compare the exact result. GoogleTest builds a new fixture for each test, so cfg and notes carry
// nothing over. Within one test, notes gathers what both the load and the save report.
TEST_F(LineStoreTest, CrLfFileRoundTripsByteForByte) {
    const std::string bytes = "seta name \"^1Foo\x1C\"\r\n\r\nbind F5 \"say gg\"\r\n";
    WriteBytes(cfg, bytes);
    LineBuffer buffer;
    ASSERT_TRUE(LoadAndReport(buffer, cfg, notes, SystemFiles()));
    ASSERT_TRUE(SaveAndReport(buffer, cfg, notes, SystemFileAccess()));
    EXPECT_EQ(ReadBytes(cfg), bytes);
    EXPECT_TRUE(notes.said.empty());
}

TEST_F(LineStoreTest, EveryByteValueSurvivesALoadAndASave) {
    std::string line;
    // CR and LF are left out because they end lines; the other 254 values, NUL included, must stay
    // in one entry.
    for (int byte = 0; byte < 256; ++byte)
        if (byte != '\r' && byte != '\n') line += static_cast<char>(byte);
    WriteBytes(cfg, line);
    LineBuffer buffer;
    ASSERT_TRUE(LoadAndReport(buffer, cfg, notes, SystemFiles()));
    ASSERT_EQ(buffer, LineBuffer{line});
    ASSERT_TRUE(SaveAndReport(buffer, cfg, notes, SystemFileAccess()));
    // The input had no line ending, so the save adds one.
    EXPECT_EQ(ReadBytes(cfg), line + "\r\n");
}

TEST_F(LineStoreTest, LoadAppendsAndAMissingFileAddsNothing) {
    LineBuffer buffer{"kept"};
    ASSERT_TRUE(LoadAndReport(buffer, folder / "missing.cfg", notes, SystemFiles()));
    EXPECT_EQ(buffer, LineBuffer{"kept"});
    WriteBytes(cfg, "a\nb");
    ASSERT_TRUE(LoadAndReport(buffer, cfg, notes, SystemFiles()));
    ASSERT_TRUE(LoadAndReport(buffer, cfg, notes, SystemFiles()));
    // A bare LF splits lines, and the unterminated "b" still counts as a line.
    EXPECT_EQ(buffer, (LineBuffer{"kept", "a", "b", "a", "b"}));
}

TEST_F(LineStoreTest, EmptyBufferGivesAZeroByteFile) {
    WriteBytes(cfg, "old\r\n");
    ASSERT_TRUE(SaveAndReport({}, cfg, notes, SystemFileAccess()));
    EXPECT_TRUE(std::filesystem::exists(cfg));
    EXPECT_EQ(std::filesystem::file_size(cfg), 0u);
}

TEST_F(LineStoreTest, LongFilesAreReadAndWrittenWhole) {
    LineBuffer buffer;
    // With CR LF these lines come to 508,890 bytes.
    for (int i = 0; i < 40000; ++i) buffer.push_back("seta x" + std::to_string(i));
    ASSERT_TRUE(SaveAndReport(buffer, cfg, notes, SystemFileAccess()));
    LineBuffer back;
    ASSERT_TRUE(LoadAndReport(back, cfg, notes, SystemFiles()));
    EXPECT_EQ(back, buffer);
}

TEST_F(LineStoreTest, ReadOnlyFileIsRefusedAndKept) {
    WriteBytes(cfg, "old\r\n");
    std::filesystem::permissions(cfg, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_FALSE(SaveAndReport({"new"}, cfg, notes, SystemFileAccess()));
    EXPECT_EQ(ReadBytes(cfg), "old\r\n");
    EXPECT_EQ(notes.said, std::vector<std::string>{"error: uncheck read-only\r\n\r\n" + cfg.string()});
    // Only cfg remains, so the refused save left no extra file beside it.
    EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

TEST_F(LineStoreTest, OnlyOrdinaryFilesCount) {
    WriteBytes(cfg, "");
    // Lacking write permission does not change the kind.
    std::filesystem::permissions(cfg, std::filesystem::perms::owner_read);
    EXPECT_EQ(InspectPath(cfg), PathKind::Ordinary);
    EXPECT_EQ(InspectPath(""), PathKind::Missing);
    EXPECT_EQ(InspectPath(folder.path()), PathKind::Folder);
    EXPECT_EQ(InspectPath(folder / "missing"), PathKind::Missing);
}

}  // namespace
}  // namespace sof2
