// SPDX-License-Identifier: MIT
#include <sys/stat.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "support/line_buffer_compare.h"
#include "support/line_store_fixture.h"
#include "support/refusing_disk.h"
#include "support/unreadable_file.h"

namespace sof2 {
namespace {

using test::EntriesIn;
using test::LineStoreTest;
using test::ReadBytes;
using test::WriteBytes;

// Saves and loads files on a real POSIX file system, through SaveAndReport, LoadAndReport and
// ReadWholeFile, in situations that are awkward to write or read. The tests share the fixture's
// folder, the cfg path inside it and notes, which collects the messages. Each sets up its obstacle
// first, then checks the result along with what is left on disk. Where a save must fail, the old
// content has to survive with no temporary file beside it. The tests that need a locked folder or
// a small disk are skipped when the system can't provide one.
TEST_F(LineStoreTest, SaveKeepsPermissionsAndReplacesThroughALink) {
    const auto real = folder / "real.cfg";
    WriteBytes(real, "old\r\n");
    // This is mode 0640, which differs from the 0600 mkstemp gives a new file, so the check on
    // permissions passes only if the old mode is carried over.
    std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    std::filesystem::create_symlink(real, cfg);
    ASSERT_TRUE(SaveAndReport({"new"}, cfg, notes, SystemFileAccess()));
    // Renaming a new file onto cfg itself would replace the link and leave real.cfg with its old
    // content.
    EXPECT_TRUE(std::filesystem::is_symlink(cfg));
    EXPECT_EQ(ReadBytes(real), "new\r\n");
    EXPECT_EQ(
        std::filesystem::status(real).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
}

TEST_F(LineStoreTest, WriteFailingMidwayLeavesTheOldFileAndReports) {
    std::string old;
    for (int i = 0; i < 2000; ++i) old += "seta line" + std::to_string(i) + "\r\n";
    WriteBytes(cfg, old);
    LineBuffer bigger;
    // With CR LF ends these lines come to about 249,000 bytes, far past the 16,384 the child may
    // write.
    for (int i = 0; i < 20000; ++i) bigger.push_back("bind x" + std::to_string(i));

    // A child with a file-size limit runs out of room in the middle of the write.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process. Ignored, it lets the write fail with EFBIG,
        // which the save can then report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is set after the fork and so holds for the child alone; the parent can go on
        // writing.
        const rlimit limit{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &limit);
        Notes childNotes;
        const bool saved = SaveAndReport(bigger, cfg, childNotes, SystemFileAccess());
        const bool told = childNotes.said.size() == 1 &&
                          childNotes.said[0].starts_with("error: could not write the file\r\n\r\n" + cfg.string()) &&
                          childNotes.said[0].find("File too large") != std::string::npos;
        // Expectations that fail in the child would not be counted in the parent, so the verdict
        // travels as the exit status. _exit also skips the exit handlers and buffered output
        // copied from the parent.
        _exit(!saved && told ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status to read, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must fail and say which file and why";
    EXPECT_EQ(ReadBytes(cfg), old);
    EXPECT_EQ(EntriesIn(folder.path()), 1u) << "no temporary file is left behind";
}

// The system's files whose size is known only once read: the read goes on
// past the size given ahead.
TEST_F(LineStoreTest, FileLongerThanItsGivenSizeIsReadWhole) {
    const std::filesystem::path version = "/proc/version";
    // The size given is 0 although the file has content, so a read that trusted it would come back
    // empty.
    ASSERT_EQ(std::filesystem::file_size(version), 0u);
    std::ifstream in(version, std::ios::binary);
    const std::string expected{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(expected.empty());
    const auto read = ReadWholeFile(version);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.bytes, expected);
}

TEST_F(LineStoreTest, UnreadableExistingFileIsReportedAndTheBufferKept) {
    const test::UnreadableFile unreadable(cfg);
    LineBuffer buffer{"kept"};
    EXPECT_FALSE(LoadAndReport(buffer, cfg, notes, SystemFiles()));
    // A failed load must leave the lines already in the buffer alone, not clear them.
    EXPECT_EQ(buffer, LineBuffer{"kept"});
    ASSERT_EQ(notes.said.size(), 1u);
    EXPECT_TRUE(notes.said[0].starts_with("error: could not read the file\r\n\r\n" + cfg.string()));
}

TEST_F(LineStoreTest, SaveRemovesOnlyItsOwnStaleTemporaryFiles) {
    WriteBytes(cfg, "old\r\n");
    const std::string stale = ".sof2mp.cfg.sof2name-Ab12Cd";
    const std::string inUse = ".sof2mp.cfg.sof2name-Ef34Gh";
    // Each name misses the pattern in one way: no sof2name part, seven characters at the end
    // instead of six, another file's name in front, or no temporary name at all.
    const std::vector<std::string> keptFiles = {
        ".sof2mp.cfg.Ab12Cd",            // another program's temporary file (rsync names them so)
        ".sof2mp.cfg.sof2name-Ab12Cd7",  // not a name mkstemp gives
        ".other.cfg.sof2name-Ab12Cd",    // a save of another file
        "sof2mp.cfg_old",
    };
    for (const auto& name : keptFiles) WriteBytes(folder / name, "theirs");
    WriteBytes(folder / stale, "half a save");
    WriteBytes(folder / inUse, "a save under way");
    // The folder and the link have names that fit the pattern, but neither is an ordinary file, so
    // both must outlast the save.
    std::filesystem::create_directory(folder / ".sof2mp.cfg.sof2name-Dir123");
    std::filesystem::create_symlink(folder / "sof2mp.cfg_old", folder / ".sof2mp.cfg.sof2name-Lnk123");
    // A save in progress elsewhere holds the lock on its temporary file.
    const int held = ::open((folder / inUse).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // A flock lock belongs to the open file description, so it also stands against a second open
    // of the same file within this process.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(SaveAndReport({"new"}, cfg, notes, SystemFileAccess()));
    ::close(held);

    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    std::set<std::string> expected(keptFiles.begin(), keptFiles.end());
    // Of all that was put in the folder, only the stale name is absent here; it was an ordinary
    // file with a fitting name and no lock.
    expected.insert({"sof2mp.cfg", inUse, ".sof2mp.cfg.sof2name-Dir123", ".sof2mp.cfg.sof2name-Lnk123"});
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ReadBytes(cfg), "new\r\n");
    // This also covers the link's target, sof2mp.cfg_old, which must not be changed through the
    // link.
    for (const auto& name : keptFiles) EXPECT_EQ(ReadBytes(folder / name), "theirs") << name;
}

// Whatever stands in the way, the store neither reads it as a missing file
// nor replaces it, and says what it is.
TEST_F(LineStoreTest, WhatIsNotAnOrdinaryFileIsNeitherReadNorReplaced) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* said;
    } cases[] = {
        {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, "This is a folder, not a file."},
        {"a pipe", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "This is a pipe, not a file."},
        {"a link to a device", [](const auto& p) { std::filesystem::create_symlink("/dev/null", p); },
         "This is a device, not a file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the round before left: the empty folder, the pipe, or the link without its
        // device. In the first round there is nothing to remove, which is not an error.
        std::filesystem::remove(cfg);
        c.make(cfg);
        // symlink_status doesn't follow links, so for the device the later comparison shows that
        // the link itself is still in place.
        const auto kind = std::filesystem::symlink_status(cfg).type();
        notes.said.clear();
        LineBuffer buffer{"kept"};
        EXPECT_FALSE(LoadAndReport(buffer, cfg, notes, SystemFiles()));
        EXPECT_EQ(buffer, LineBuffer{"kept"});
        EXPECT_FALSE(SaveAndReport({"new"}, cfg, notes, SystemFileAccess()));
        const std::string said =
            "error: not an ordinary file\r\n\r\n" + cfg.string() + "\r\n\r\n" + c.said + "\r\n\r\nNothing was written.";
        // The load and the save must give the same message, one after the other, so notes is
        // emptied at the start of each round.
        EXPECT_EQ(notes.said, (std::vector<std::string>{said, said}));
        EXPECT_EQ(std::filesystem::symlink_status(cfg).type(), kind);
        EXPECT_EQ(EntriesIn(folder.path()), 1u);
    }
}

// The file itself is writable, so this is not the read-only case.
TEST_F(LineStoreTest, AFolderThatTakesNoNewFilesIsSaidAsSuch) {
    WriteBytes(cfg, "old\r\n");
    // The old file has to be written before the folder is locked, as no new file can be made in it
    // afterwards.
    const test::ImmutableFolder locked(folder.path());
    if (!locked.ready()) GTEST_SKIP() << locked.why();
    EXPECT_FALSE(SaveAndReport({"new"}, cfg, notes, SystemFileAccess()));
    EXPECT_EQ(notes.said, std::vector<std::string>{"error: could not write the file\r\n\r\n" + cfg.string() +
                                                   "\r\n\r\nThe folder " + folder.path().string() +
                                                   " does not allow new files in it (Operation not permitted).\r\n\r\n"
                                                   "The file was left as it was."});
    EXPECT_EQ(ReadBytes(cfg), "old\r\n");
    EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

TEST_F(LineStoreTest, AFullDiskIsSaidAsSuch) {
    const test::SmallDisk disk(folder / "disk");
    if (!disk.ready()) GTEST_SKIP() << disk.why();
    const auto onDisk = folder / "disk" / "sof2mp.cfg";
    WriteBytes(onDisk, "old\r\n");
    // The old file goes onto the disk while there is still room; filling it afterwards leaves the
    // save short of space for its roughly 23,000 bytes.
    disk.Fill();
    LineBuffer bigger;
    for (int i = 0; i < 2000; ++i) bigger.push_back("bind x" + std::to_string(i));
    EXPECT_FALSE(SaveAndReport(bigger, onDisk, notes, SystemFileAccess()));
    EXPECT_EQ(notes.said, std::vector<std::string>{"error: could not write the file\r\n\r\n" + onDisk.string() +
                                                   "\r\n\r\nThe disk is full (No space left on device).\r\n\r\n"
                                                   "The file was left as it was."});
    EXPECT_EQ(ReadBytes(onDisk), "old\r\n");
    // The filler is the second entry, so a count of three would mean that the failed save left its
    // temporary file.
    EXPECT_EQ(EntriesIn(folder / "disk"), 2u) << "the file and the filler, no temporary file";
}

}  // namespace
}  // namespace sof2
