// SPDX-License-Identifier: MIT
// The program's numbered lists as their file holds them: the next number is
// past every record's, whatever the file's own "next" line says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/numbered_lines.h"
#include "support/memory_files.h"

namespace sof2 {
namespace {

// Each case gives a file's text and what reading it must yield. A record numbered 5 moves a stale
// next of 2 up to 6, and a next line is taken out of the records wherever it stands. "x" gives no
// number but its record is kept, while "9" counts without a tab and makes the next 10. An empty
// file starts at 1.
TEST(NumberedLines, TheNextNumberIsPastEveryRecordsWhateverTheFileSays) {
    const struct {
        const char* what;
        std::string file;
        std::uint64_t next;
        std::vector<std::string> records;
    } cases[] = {
        {"as kept", "next\t4\n1\ta\n3\tb\n", 4, {"1\ta", "3\tb"}},
        {"a next behind a record", "next\t2\n5\ta\n", 6, {"5\ta"}},
        {"a next line after the records", "7\ta\nnext\t3\n", 8, {"7\ta"}},
        {"a record that is not numbered", "next\t2\nx\ta\n9\n", 10, {"x\ta", "9"}},
        {"no next line", "2\ta\n", 3, {"2\ta"}},
        {"an empty file", "", 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::MemoryFiles files;
        files.files["list"] = c.file;
        const NumberedLines list = ReadNumberedLines(files, "list");
        EXPECT_EQ(list.next, c.next);
        EXPECT_EQ(list.records, c.records);
    }
}

TEST(NumberedLines, WrittenAndReadBackAsTheyWere) {
    test::MemoryFiles files;
    // The second record holds a backslash and a t, not a tab, and must come through unchanged.
    // Next is 12, one past the highest record, so reading has no cause to raise it.
    const NumberedLines list{.next = 12, .records = {"3\ta", "11\tb\\tc"}};
    EXPECT_EQ(WriteNumberedLines(files, "own", "own/list", list), std::nullopt);
    EXPECT_EQ(files.files["own/list"], "next\t12\n3\ta\n11\tb\\tc\n");
    const NumberedLines read = ReadNumberedLines(files, "own/list");
    EXPECT_EQ(read.next, 12u);
    EXPECT_EQ(read.records, list.records);
}

}  // namespace
}  // namespace sof2
