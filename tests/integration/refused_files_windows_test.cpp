// SPDX-License-Identifier: MIT
// Places Windows will not let the verbs write: a file marked hidden or
// system, a folder in the file's place, a path below a file. Nothing is
// written, and the same is said by the verbs and by a save.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "binds/bind_message.h"
#include "name/set_name.h"
#include "platform/file_system.h"
#include "platform/files.h"
#include "support/game_running.h"
#include "support/line_store_fixture.h"
#include "support/temp_folder.h"
#include "support/windows_verbs.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

using test::EntriesIn;
using test::LineStoreTest;
using test::ReadBytes;
using test::WriteBytes;

std::string Utf8(const std::filesystem::path& path) { return WideToUtf8(path.wstring()); }

// Counted as missing, a marked file would be replaced by a file of the one
// new line; instead nothing is written and the user is told what is in the way.
TEST_F(LineStoreTest, MarkedFilesAndFoldersAreNeverReplaced) {
    const std::string old = "seta name \"Old\"\r\nbind F1 \"say hi\"\r\n";
    const struct {
        const char* what;
        DWORD attributes;  // none: a folder takes the file's name
        const char* said;
    } cases[] = {
        {"hidden", FILE_ATTRIBUTE_HIDDEN,
         "This file is marked hidden. Untick \"Hidden\" in its properties to let it be edited."},
        {"system", FILE_ATTRIBUTE_SYSTEM, "This file is marked as a system file. \"attrib -s\" clears the mark."},
        {"a folder", 0, "This is a folder, not a file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.attributes) {
            WriteBytes(cfg, old);
            ASSERT_TRUE(SetFileAttributesW(cfg.c_str(), c.attributes));
        } else {
            std::filesystem::create_directory(cfg);
        }
        const std::string said =
            "error: not an ordinary file\r\n\r\n" + Utf8(cfg) + "\r\n\r\n" + c.said + "\r\n\r\nNothing was written.";
        dialogs.transcript.clear();
        dialogs.promptAnswers = {"F5", "n"};
        test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
        test::SetMpName(cfg, "New", dialogs, test::GameNotRunning, SystemFileAccess());
        EXPECT_EQ(dialogs.transcript, (std::vector<std::string>{
                                          "prompt: bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key [KP_*]",
                                          "prompt: Team only? (y/n) [n]", "message: " + said, "message: " + said}));
        notes = {};
        EXPECT_FALSE(SaveAndReport({"new"}, cfg, notes, SystemFileAccess()));
        EXPECT_EQ(notes.said, std::vector<std::string>{said});
        EXPECT_EQ(EntriesIn(folder.path()), 1u) << "no temporary file is left behind";
        if (c.attributes) {
            EXPECT_EQ(GetFileAttributesW(cfg.c_str()) & c.attributes, c.attributes);
            SetFileAttributesW(cfg.c_str(), FILE_ATTRIBUTE_NORMAL);
            EXPECT_EQ(ReadBytes(cfg), old);
            std::filesystem::remove(cfg);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(cfg));
            std::filesystem::remove(cfg);
        }
    }
}

// "sof2mp.cfg\" and "sof2mp.cfg\." name no file, though Windows would look
// the second up as sof2mp.cfg itself: neither is taken for the file nor for
// a missing one, and the file is left whole.
TEST_F(LineStoreTest, APathUnderAFileIsNeitherTheFileNorMissing) {
    const std::string old = "seta name \"Old\"\r\n";
    WriteBytes(cfg, old);
    for (const wchar_t* tail : {L"\\", L"\\.", L"\\x\\sof2mp.cfg"}) {
        const std::filesystem::path under = cfg.wstring() + tail;
        SCOPED_TRACE(Utf8(under));
        EXPECT_EQ(InspectPath(under), PathKind::FileAsFolder);
        const auto replaced = ReplaceFileAtomically(under, "x\r\n");
        EXPECT_EQ(replaced.status, ReplaceStatus::NotOrdinary);
        EXPECT_EQ(replaced.kind, PathKind::FileAsFolder);
        dialogs.transcript.clear();
        test::SetMpName(under, "New", dialogs, test::GameNotRunning, SystemFileAccess());
        EXPECT_EQ(dialogs.transcript,
                  std::vector<std::string>{"message: error: not an ordinary file\r\n\r\n" + Utf8(under) +
                                           "\r\n\r\nA part of this path that should be a folder is a "
                                           "file.\r\n\r\nNothing was written."});
        EXPECT_EQ(ReadBytes(cfg), old);
        EXPECT_EQ(EntriesIn(folder.path()), 1u);
    }
}

}  // namespace
}  // namespace sof2
