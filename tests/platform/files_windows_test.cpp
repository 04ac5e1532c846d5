// SPDX-License-Identifier: MIT
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/file_stamp_windows.h"
#include "platform/file_system.h"
#include "support/line_buffer_compare.h"
#include "support/line_store_fixture.h"
#include "support/temp_folder.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

using test::EntriesIn;
using test::LineStoreTest;
using test::ReadBytes;
using test::WriteBytes;

// Goes through the wide form, so no narrow code page comes between a path and the text expected in
// a message.
std::string Utf8(const std::filesystem::path& path) { return WideToUtf8(path.wstring()); }

// Wine's ReplaceFileW moves a held target aside to an empty "rf*.tmp" of its
// own making and leaves that behind when the move fails; Windows does not.
std::size_t WineReplaceLeftovers(const std::filesystem::path& folder) {
    // Callers subtract this count from all entries in the folder, so a file counted here is one
    // the test forgives.
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename().wstring();
        // The size is part of the test: a leftover of the same name with bytes in it is not
        // counted, and so still fails a caller that expects only its own files.
        if (name.starts_with(L"rf") && name.ends_with(L".tmp") && entry.file_size() == 0) ++count;
    }
    return count;
}

// Holds a file open the way a running program may: shared with no one.
class ExclusiveOpen {
public:
    // Share mode 0 refuses every later open, for reading or writing, until this handle closes.
    // OPEN_EXISTING makes no file, so a missing one leaves an invalid handle; a test has to ask
    // held() before it relies on the hold.
    explicit ExclusiveOpen(const std::filesystem::path& path)
        : handle_(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~ExclusiveOpen() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// A folder whose name the ANSI code page cannot spell.
class ForeignFolderTest : public LineStoreTest {
protected:
    // The fixture's cfg is pointed into the foreign folder, and the file itself is not made. Each
    // test writes it, so EntriesIn(foreign) counts that one file and whatever a save leaves beside
    // it.
    void SetUp() override {
        foreign = folder.path() / std::filesystem::path(L"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1 \u4e2d\u6587");
        std::filesystem::create_directory(foreign);
        cfg = foreign / "sof2mp.cfg";
    }
    std::filesystem::path foreign;
};

TEST_F(ForeignFolderTest, LoadAndSaveWork) {
    // The last line has no line end. It must load as a line like the first, and the save must give
    // it its CRLF, which is why the bytes expected below have one after "say gg".
    WriteBytes(cfg, "seta name \"^1Foo\"\r\nbind F5 \"say gg\"");
    LineBuffer buffer;
    ASSERT_TRUE(LoadAndReport(buffer, cfg, notes, SystemFiles()));
    EXPECT_EQ(buffer, (LineBuffer{"seta name \"^1Foo\"", "bind F5 \"say gg\""}));
    // A lone E9 byte is not valid UTF-8. It must reach the file as that same single byte, so a
    // save that converted the text on its way would fail here.
    buffer.push_back("bind F6 \"say \xE9\"");
    ASSERT_TRUE(SaveAndReport(buffer, cfg, notes, SystemFileAccess()));
    EXPECT_EQ(ReadBytes(cfg), "seta name \"^1Foo\"\r\nbind F5 \"say gg\"\r\nbind F6 \"say \xE9\"\r\n");
    EXPECT_EQ(EntriesIn(foreign), 1u) << "no temporary file is left behind";
    EXPECT_TRUE(notes.said.empty());
}

TEST_F(ForeignFolderTest, ReadOnlyAttributeIsRefusedNamingTheFile) {
    WriteBytes(cfg, "old\r\n");
    ASSERT_TRUE(SetFileAttributesW(cfg.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(SaveAndReport({"new"}, cfg, notes, SystemFileAccess()));
    EXPECT_EQ(notes.said, std::vector<std::string>{"error: uncheck read-only\r\n\r\n" + Utf8(cfg)});
    EXPECT_EQ(ReadBytes(cfg), "old\r\n");
    // The refusal must leave the attribute set too: a save that cleared it to get at the file
    // would show here, even with the old bytes kept.
    EXPECT_EQ(GetFileAttributesW(cfg.c_str()) & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
    EXPECT_EQ(EntriesIn(foreign), 1u);
}

// Read-only files count as ordinary, hidden and system ones do not, and hidden outweighs read-only
// when both are set.
TEST_F(LineStoreTest, OnlyPlainFilesCount) {
    const struct {
        DWORD attributes;
        bool counts;
    } cases[] = {
        {FILE_ATTRIBUTE_NORMAL, true},   {FILE_ATTRIBUTE_ARCHIVE, true},
        {FILE_ATTRIBUTE_READONLY, true}, {FILE_ATTRIBUTE_HIDDEN, false},
        {FILE_ATTRIBUTE_SYSTEM, false},  {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false},
    };
    WriteBytes(cfg, "x\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        // The call sets the whole attribute set rather than adding to it, so no case inherits a
        // bit from the one before.
        ASSERT_TRUE(SetFileAttributesW(cfg.c_str(), c.attributes));
        EXPECT_EQ(InspectPath(cfg) == PathKind::Ordinary, c.counts) << std::hex;
    }
    // The last case leaves the file hidden and read-only; that is undone before the fixture ends.
    SetFileAttributesW(cfg.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(LineStoreTest, AFileHeldByAnotherProgramIsReportedAndKept) {
    WriteBytes(cfg, "old\r\n");
    {
        // The block bounds the hold. The file must be let go before ReadBytes below, which could
        // not open it either.
        ExclusiveOpen game(cfg);
        ASSERT_TRUE(game.held());
        LineBuffer buffer{"kept"};
        EXPECT_FALSE(LoadAndReport(buffer, cfg, notes, SystemFiles()));
        // A failed load leaves the caller's lines as they were, neither emptied nor half filled.
        EXPECT_EQ(buffer, LineBuffer{"kept"});
        EXPECT_FALSE(SaveAndReport({"new"}, cfg, notes, SystemFileAccess()));
    }
    ASSERT_EQ(notes.said.size(), 2u);
    // Only the head is compared, as the rest is the system's own reason, whose wording is not ours
    // to fix.
    EXPECT_TRUE(notes.said[0].starts_with("error: could not read the file\r\n\r\n" + Utf8(cfg) + "\r\n\r\n"))
        << notes.said[0];
    EXPECT_TRUE(notes.said[1].starts_with("error: could not write the file\r\n\r\n" + Utf8(cfg) + "\r\n\r\n"))
        << notes.said[1];
    EXPECT_EQ(ReadBytes(cfg), "old\r\n");
    // One entry remains once Wine's own leftovers are taken off: sof2mp.cfg itself.
    EXPECT_EQ(EntriesIn(folder.path()) - WineReplaceLeftovers(folder.path()), 1u) << "no temporary file is left behind";
}

TEST_F(LineStoreTest, SavingIntoAMissingFolderSaysWhy) {
    const auto lost = folder / "missing" / "sof2mp.cfg";
    EXPECT_FALSE(SaveAndReport({"new"}, lost, notes, SystemFileAccess()));
    ASSERT_EQ(notes.said.size(), 1u);
    const std::string head = "error: could not write the file\r\n\r\n" + Utf8(lost) + "\r\n\r\n";
    ASSERT_TRUE(notes.said[0].starts_with(head)) << notes.said[0];
    const auto reason = notes.said[0].substr(head.size());
    // Without a reason, the closing "\r\n\r\nNothing was written." would follow the head at once,
    // so a line break here means an empty reason.
    EXPECT_FALSE(reason.starts_with("\r\n")) << "the system's reason is given";
    EXPECT_TRUE(reason.ends_with("\r\n\r\nNothing was written."));
    // The save must not make the missing folder to get its way.
    EXPECT_EQ(EntriesIn(folder.path()), 0u);
}

TEST_F(LineStoreTest, SavingThroughALinkReplacesItsTarget) {
    const auto real = folder / "real.cfg";
    WriteBytes(real, "old\r\n");
    // Wine 8 reports success and makes no link.
    if (!CreateSymbolicLinkW(cfg.c_str(), real.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
        GetFileAttributesW(cfg.c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "this system makes no symbolic links for us";
    ASSERT_TRUE(SaveAndReport({"new"}, cfg, notes, SystemFileAccess()));
    // GetFileAttributesW describes the link, not what it points to. A save that replaced cfg
    // itself would leave a plain file here and the old bytes in real.cfg.
    EXPECT_NE(GetFileAttributesW(cfg.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u) << "the link stays a link";
    EXPECT_EQ(ReadBytes(real), "new\r\n");
    // The link and its target, and no temporary file.
    EXPECT_EQ(EntriesIn(folder.path()), 2u);
}

// The history keeps one folder a file: every spelling of its path names it
// alike, a file that is gone too.
TEST_F(LineStoreTest, EverySpellingOfAPathHasOneIdentity) {
    std::filesystem::create_directory(folder / "Games");
    const auto file = folder / "Games" / "sof2mp.cfg";
    WriteBytes(file, "x\r\n");
    const auto identity = IdentityPath(file);
    // The whole path changes case, the temporary folder's part too, so each folder on the way has
    // to be matched without regard to case.
    std::wstring upper = file.wstring();
    CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    std::wstring lower = file.wstring();
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    EXPECT_EQ(IdentityPath(upper), identity);
    EXPECT_EQ(IdentityPath(lower), identity);
    EXPECT_EQ(IdentityPath(folder / "Games" / ".." / "Games" / "SOF2MP.CFG"), identity);
    // The short name Windows gives a long folder, where it gives one.
    wchar_t shortName[MAX_PATH];
    if (GetShortPathNameW(file.c_str(), shortName, MAX_PATH) != 0) {
        EXPECT_EQ(IdentityPath(shortName), identity);
    }

    // With the file gone, its identity can no longer be asked of the file itself. It must still
    // equal the one taken while it existed, or the history of a deleted file would be lost to it.
    std::filesystem::remove(file);
    EXPECT_EQ(IdentityPath(upper), identity);
    EXPECT_EQ(IdentityPath(lower), identity);
}

// A file time counts 100 ns from 1601; a stamp, seconds from 1970.
TEST(FileStampWindows, TimesCountFrom1970) {
    BY_HANDLE_FILE_INFORMATION info{};
    // 2026-12-14 00:00:00 UTC is 1,797,206,400 s after 1970.
    const std::uint64_t ticks = (1'797'206'400ull + 11'644'473'600ull) * 10'000'000ull + 5;
    // A FILETIME holds its 64-bit count as two 32-bit halves, so the ticks are split the way
    // StampFrom has to join them.
    info.ftLastWriteTime.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFu);
    info.ftLastWriteTime.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    const FileStamp stamp = StampFrom(info);
    EXPECT_EQ(stamp.modifiedSeconds, 1'797'206'400);
    // The 5 ticks beyond the whole second are 5 * 100 ns = 500 ns.
    EXPECT_EQ(stamp.modifiedNanoseconds, 500);

    const test::TempFolder folder;
    const auto file = folder / "sof2mp.cfg";
    WriteBytes(file, "x\r\n");
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The same conversion on a real file, from the system's clock to the stamp. A wrong epoch
    // would be off by centuries, so a minute's slack hides nothing.
    const auto read = ReadWholeFile(file);
    ASSERT_TRUE(read.stamp);
    EXPECT_LE(std::abs(read.stamp->modifiedSeconds - now), 60) << "a file just written was written now";
}

}  // namespace
}  // namespace sof2
