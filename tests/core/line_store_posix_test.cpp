/*
 * Checks on POSIX systems that saving lines replaces the config file whole or not at all, and that
 * failures reach the user as a message. Each test sets up files in the fixture's temporary folder,
 * calls SaveLines or LoadLines, then looks at the bytes, the folder's entries and the dialog
 * transcript. The states a save may meet are made with real system means: a symbolic link, a
 * file-size limit in a forked child and a lock held on a temporary file.
 */
#include <csignal>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "line_store_fixture.h"
#include "support/unreadable_file.h"

namespace sof2 {
namespace {

using test::EntriesIn;
using test::LineStoreTest;
using test::ReadBytes;
using test::ScriptedDialogs;
using test::WriteBytes;

TEST_F(LineStoreTest, SaveKeepsPermissionsAndReplacesThroughALink) {
    const auto real = folder / "real.cfg";
    WriteBytes(real, "old\r\n");
    std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    // The save goes through cfg, the link. Renaming a new file over cfg itself would turn the link
    // into a plain file and leave real.cfg old, so both are checked, along with the mode 0640.
    std::filesystem::create_symlink(real, cfg);
    ASSERT_TRUE(SaveLines({"new"}, cfg, dialogs));
    EXPECT_TRUE(std::filesystem::is_symlink(cfg));
    EXPECT_EQ(ReadBytes(real), "new\r\n");
    EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
}

TEST_F(LineStoreTest, WriteFailingMidwayLeavesTheOldFileAndReports) {
    std::string old;
    for (int i = 0; i < 2000; ++i) old += "seta line" + std::to_string(i) + "\r\n";
    WriteBytes(cfg, old);
    LineBuffer bigger;
    // At 9 bytes or more a line with its CR LF, this comes to over 180000 bytes, far past the
    // limit of 16384 set below.
    for (int i = 0; i < 20000; ++i) bigger.push_back("bind x" + std::to_string(i));

    // A child with a file-size limit runs out of room in the middle of the write.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG, which
        // the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &limit);
        ScriptedDialogs childDialogs;
        const bool saved = SaveLines(bigger, cfg, childDialogs);
        const bool told = childDialogs.transcript.size() == 1 &&
                          childDialogs.transcript[0].starts_with("message: error: could not write the file\r\n\r\n" + cfg.string()) &&
                          childDialogs.transcript[0].find("File too large") != std::string::npos;
        // Leaves at once, so the child neither runs the fixture's teardown nor goes on with the
        // remaining tests. Exit code 0 means that the save failed and that its one message named
        // the file and the reason.
        _exit(!saved && told ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must fail and say which file and why";
    EXPECT_EQ(ReadBytes(cfg), old);
    EXPECT_EQ(EntriesIn(folder.path()), 1u) << "no temporary file is left behind";
}

TEST_F(LineStoreTest, UnreadableExistingFileIsReportedAndTheBufferKept) {
    // Stays in scope until the test ends, so the file is still unreadable when LoadLines tries it.
    const test::UnreadableFile unreadable(cfg);
    LineBuffer buffer{"kept"};
    EXPECT_FALSE(LoadLines(buffer, cfg, dialogs));
    EXPECT_EQ(buffer, LineBuffer{"kept"});
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_TRUE(dialogs.transcript[0].starts_with("message: error: could not read the file\r\n\r\n" + cfg.string()));
}

TEST_F(LineStoreTest, SaveRemovesOnlyItsOwnStaleTemporaryFiles) {
    WriteBytes(cfg, "old\r\n");
    // These two names have the same form, so only the lock taken below tells the save under way
    // from the stale one.
    const std::string stale = ".sof2mp.cfg.sof2name-Ab12Cd";
    const std::string inUse = ".sof2mp.cfg.sof2name-Ef34Gh";
    const std::vector<std::string> keptFiles = {
        ".sof2mp.cfg.Ab12Cd",            // another program's temporary file (rsync names them so)
        ".sof2mp.cfg.sof2name-Ab12Cd7",  // not a name mkstemp gives
        ".other.cfg.sof2name-Ab12Cd",    // a save of another file
        "sof2mp.cfg_old",
    };
    for (const auto& name : keptFiles) WriteBytes(folder / name, "theirs");
    WriteBytes(folder / stale, "half a save");
    WriteBytes(folder / inUse, "a save under way");
    // The directory and the link carry names that fit the pattern, six characters at the end
    // included, but neither is a regular file, so both must stay.
    std::filesystem::create_directory(folder / ".sof2mp.cfg.sof2name-Dir123");
    std::filesystem::create_symlink(folder / "sof2mp.cfg_old", folder / ".sof2mp.cfg.sof2name-Lnk123");
    // A save in progress elsewhere holds the lock on its temporary file.
    const int held = ::open((folder / inUse).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(SaveLines({"new"}, cfg, dialogs));
    ::close(held);

    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.insert(entry.path().filename().string());
    std::set<std::string> expected(keptFiles.begin(), keptFiles.end());
    // Of all the names set up above, just the stale one is missing here.
    expected.insert({"sof2mp.cfg", inUse, ".sof2mp.cfg.sof2name-Dir123", ".sof2mp.cfg.sof2name-Lnk123"});
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ReadBytes(cfg), "new\r\n");
    for (const auto& name : keptFiles) EXPECT_EQ(ReadBytes(folder / name), "theirs") << name;
}

}  // namespace
}  // namespace sof2
