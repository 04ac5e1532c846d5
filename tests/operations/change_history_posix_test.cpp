// SPDX-License-Identifier: MIT
// The history on the system's files: a config that may hold a password is
// kept where only its user can read it, whatever its own mode and whatever
// an older version of the program made.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "operations/change_history.h"
#include "operations/edit_step.h"
#include "support/memory_files.h"
#include "support/temp_folder.h"

namespace sof2 {
namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(ChangeHistoryPosix, KeptWhereOnlyItsUserCanReadIt) {
    const test::TempFolder folder;
    const fs::path cfg = folder / "sof2mp.cfg";
    test::WriteBytes(cfg, "seta rconpassword \"secret\"\r\n");
    ::chmod(cfg.c_str(), 0644);
    const fs::path own = folder / "state" / "sof2name";
    // A folder an older version made for everybody to read.
    fs::create_directories(own / "history");
    ::chmod(own.c_str(), 0755);
    ::chmod((own / "history").c_str(), 0755);

    ChangeHistory history(SystemFiles(), own, [] { return std::int64_t{1'800'000'000}; });
    for (const char* line : {"seta name \"A\"", "seta name \"B\""})
        ASSERT_EQ(EditFile(cfg,
                           [&](LineBuffer lines) {
                               lines.push_back(line);
                               return std::optional(Change{std::move(lines), line, std::nullopt});
                           },
                           SystemFileAccess(), {.history = &history})
                      .status,
                  EditStatus::Written);

    EXPECT_EQ(ModeOf(cfg), 0644u) << "the config keeps its own mode";
    std::size_t kept = 0;
    for (const auto& entry : fs::recursive_directory_iterator(own)) {
        SCOPED_TRACE(entry.path());
        EXPECT_EQ(ModeOf(entry.path()), entry.is_directory() ? 0700u : 0600u);
        kept += entry.is_regular_file();
    }
    EXPECT_EQ(kept, 4u) << "three versions and the list";
    EXPECT_EQ(ModeOf(own), 0700u);
    EXPECT_EQ(history.Entries(cfg).size(), 2u);
}

}  // namespace
}  // namespace sof2
