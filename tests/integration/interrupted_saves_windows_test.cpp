// SPDX-License-Identifier: MIT
// Set-name and the first backup over Windows' save steps, cut short, held or
// raced by another program: the file is put back, waited for or kept, and the
// player is told where it is.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "name/set_name.h"
#include "operations/edit_step.h"
#include "operations/notes.h"
#include "platform/windows_files.h"
#include "startup/first_backup.h"
#include "support/counted_waits.h"
#include "support/game_running.h"
#include "support/joined_lines.h"
#include "support/memory_files.h"
#include "support/memory_registry.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/windows_saves.h"
#include "support/windows_verbs.h"

namespace sof2 {
namespace {

using test::CountedWaits;
using test::Fail;
using test::NamesIn;

const std::string kOld = "seta name \"Old\"\r\nbind F5 \"say gg\"\r\n";
const std::string kNew = "seta name \"New\"\r\nbind F5 \"say gg\"\r\n";

// The first-run backup is written under its own lock, where what a copy of
// it cut short left is cleared.
TEST(WindowsSaveSteps, AFirstBackupCutShortIsClearedByTheNext) {
    const test::TempFolder folder;
    const auto backup = folder / "sof2mp.cfg_old";
    test::WriteBytes(folder / "sof2mp.cfg_old.0123abcd.tmp", "seta na");
    test::MemoryRegistry registry;
    test::FakeElevation elevation;
    Notes notes;
    WindowsFiles files;

    KeepFirstBackup(registry, LineBuffer{"seta name \"Old\""}, backup, notes, {files, elevation});
    EXPECT_TRUE(notes.said.empty());
    EXPECT_TRUE(BackupMade(registry));
    EXPECT_EQ(test::ReadBytes(backup), "seta name \"Old\"\r\n");
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"sof2mp.cfg_old"});
}

// A save stopped dead at one of its steps, as a killed process stops:
// nothing after that step runs, and its handles close.
struct Killed {};

// Sets the name New through calls that kill the save at one step.
void KilledSave(const std::filesystem::path& cfg, const std::function<void(Win32FileCalls&)>& kill) {
    Win32FileCalls calls = SystemWin32FileCalls();
    kill(calls);
    WindowsFiles files(calls);
    test::FakeElevation elevation;
    test::ScriptedDialogs dialogs;
    EXPECT_THROW(test::SetMpName(cfg, "New", dialogs, test::GameNotRunning, {files, elevation}), Killed);
}

const Win32FileCalls kReal = SystemWin32FileCalls();

bool Ends(const wchar_t* path, const wchar_t* suffix) { return std::wstring(path).ends_with(suffix); }

// ReplaceFileW has moved the old file to the backup name, and goes no further.
void KillBetweenTheRenames(Win32FileCalls& calls) {
    calls.replaceFile = [](const wchar_t* replaced, const wchar_t*, const wchar_t* backup) -> BOOL {
        kReal.moveFile(replaced, backup, 0);
        throw Killed{};
    };
}

struct CutShort {
    const char* when;
    bool fileBefore;  // sof2mp.cfg held kOld before the save, else it was missing
    std::function<void(Win32FileCalls&)> kill;
    const std::string* after;  // what the file holds once the next edit has its lock; none: no file
    const char* putBackFrom;   // the leftover it was put back from, by its ending; none: nothing put back
    const char* nextName;      // the name the next edit is given
};

const CutShort kCutShort[] = {
    {"while its temporary file was written", true,
     [](Win32FileCalls& calls) {
         calls.writeFile = [](HANDLE file, const void* data, DWORD size, DWORD* written) -> BOOL {
             kReal.writeFile(file, data, size / 2, written);
             kReal.closeHandle(file);
             throw Killed{};
         };
     },
     &kOld, nullptr, "sof2mp.cfg"},
    {"before its replace began", true,
     [](Win32FileCalls& calls) {
         calls.replaceFile = [](const wchar_t*, const wchar_t*, const wchar_t*) -> BOOL { throw Killed{}; };
     },
     &kOld, nullptr, "sof2mp.cfg"},
    {"between the replace's two renames", true, KillBetweenTheRenames, &kNew, ".tmp", "sof2mp.cfg"},
    {"between the renames, the next edit naming the file in capitals", true, KillBetweenTheRenames, &kNew, ".tmp",
     "SOF2MP.CFG"},
    {"after a replace that failed half-way, while its new file was moved in", true,
     [](Win32FileCalls& calls) {
         calls.replaceFile = [](const wchar_t* replaced, const wchar_t*, const wchar_t* backup) {
             kReal.moveFile(replaced, backup, 0);
             return Fail(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
         };
         calls.moveFile = [](const wchar_t* from, const wchar_t* to, DWORD flags) -> BOOL {
             if (Ends(from, L".tmp")) throw Killed{};
             return kReal.moveFile(from, to, flags);
         };
     },
     &kNew, ".tmp", "sof2mp.cfg"},
    {"after its replace, before its backup went", true,
     [](Win32FileCalls& calls) {
         calls.deleteFile = [](const wchar_t* path) -> BOOL {
             if (Ends(path, L".bak")) throw Killed{};
             return kReal.deleteFile(path);
         };
     },
     &kNew, nullptr, "sof2mp.cfg"},
    // A temporary file alone never began its replace: it may be part of a
    // file that never was, and no file is made of it.
    {"before the new file it made was moved in", false,
     [](Win32FileCalls& calls) {
         calls.moveFile = [](const wchar_t* from, const wchar_t* to, DWORD flags) -> BOOL {
             if (Ends(from, L".tmp")) throw Killed{};
             return kReal.moveFile(from, to, flags);
         };
     },
     nullptr, nullptr, "sof2mp.cfg"},
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A save killed at any step leaves the file whole, or missing beside what
// it left; the next edit, before it reads anything, puts it back, the new
// content where the replace had begun, else the old, and tells the player
// where from.
TEST(WindowsSaveSteps, AFileThatASaveCutShortLeftMissingIsPutBackFirst) {
    for (const auto& c : kCutShort) {
        SCOPED_TRACE(std::string("killed ") + c.when);
        const test::TempFolder folder;
        const auto cfg = folder / "sof2mp.cfg";
        if (c.fileBefore) test::WriteBytes(cfg, kOld);
        KilledSave(cfg, c.kill);

        std::string from;
        for (const auto& name : NamesIn(folder.path()))
            if (c.putBackFrom && name.ends_with(c.putBackFrom)) from = name;
        const auto next = folder / c.nextName;
        WindowsFiles files;
        Notes notes;
        std::string read = "nothing";
        EXPECT_TRUE(ReadLocked(next, notes, files, [&](const LineBuffer& lines) { read = test::JoinLines(lines); }));

        EXPECT_EQ(read, c.after ? *c.after : "");
        if (c.putBackFrom) {
            ASSERT_FALSE(from.empty());
            const bool isNew = std::string_view(c.putBackFrom) == ".tmp";
            EXPECT_EQ(notes.said,
                      std::vector<std::string>{
                          "The file\r\n\r\n" + DisplayPath(next) +
                          "\r\n\r\nwas missing: a save was cut short before it was done. It has been put back "
                          "from\r\n\r\n" +
                          DisplayPath(folder / from) + "\r\n\r\nwith " +
                          (isNew ? "the content that save was writing." : "the content it had before that save.")});
        } else {
            EXPECT_TRUE(notes.said.empty());
        }
        std::set<std::string> names;
        for (const auto& name : NamesIn(folder.path())) names.insert(Lower(name));
        EXPECT_EQ(test::ReadBytes(cfg), c.after ? *c.after : "");
        EXPECT_EQ(names, c.after ? std::set<std::string>{"sof2mp.cfg"} : std::set<std::string>{});
    }
}

// Where neither the new nor the old content can be put back, the edit stops
// and says where the content lies; nothing of it is cleared, and a later
// edit puts it back.
TEST(WindowsSaveSteps, AFileThatCannotBePutBackStopsTheEditAndSaysWhereItIs) {
    const test::TempFolder folder;
    const auto cfg = folder / "sof2mp.cfg";
    test::WriteBytes(folder / "sof2mp.cfg.0123abcd.tmp", kNew);
    test::WriteBytes(folder / "sof2mp.cfg.0123abcd.bak", kOld);
    Win32FileCalls calls = SystemWin32FileCalls();
    calls.moveFile = [](const wchar_t*, const wchar_t*, DWORD) { return Fail(ERROR_ACCESS_DENIED); };
    calls.copyFile = [](const wchar_t*, const wchar_t*) { return Fail(ERROR_ACCESS_DENIED); };
    calls.sleep = [](DWORD) {};
    WindowsFiles refusing(calls);
    test::FakeElevation elevation;
    test::ScriptedDialogs dialogs;

    test::SetMpName(cfg, "Next", dialogs, test::GameNotRunning, {refusing, elevation});
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    EXPECT_TRUE(dialogs.transcript[0].starts_with("message: error: could not write the file\r\n\r\n" +
                                                  DisplayPath(cfg) + "\r\n\r\nThe file is missing: "))
        << dialogs.transcript[0];
    EXPECT_TRUE(dialogs.transcript[0].ends_with("The content that save was writing is in\r\n\r\n" +
                                                DisplayPath(folder / "sof2mp.cfg.0123abcd.tmp") +
                                                "\r\n\r\nNothing was changed."))
        << dialogs.transcript[0];
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"sof2mp.cfg.0123abcd.bak", "sof2mp.cfg.0123abcd.tmp"}));

    dialogs.transcript.clear();
    WindowsFiles files;
    test::SetMpName(cfg, "Next", dialogs, test::GameNotRunning, {files, elevation});
    ASSERT_EQ(dialogs.transcript.size(), 2u);
    EXPECT_EQ(dialogs.transcript[1], "message: multiplayer name set to Next");
    EXPECT_EQ(test::ReadBytes(cfg), "seta name \"Next\"\r\nbind F5 \"say gg\"\r\n");
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"sof2mp.cfg", "sof2name.cfg"}));
}

// Something takes the temporary file while it waits for its replace (a save
// that is not ours, a cleaner): unless it became the file after all, the
// save failed, and says so.
TEST(WindowsSaveSteps, ATemporaryFileTakenBeforeItsReplaceIsNoSuccess) {
    const struct {
        const char* what;
        std::function<BOOL(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup)> replace;
        bool saved;
    } cases[] = {
        {"taken away",
         [](const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
             kReal.deleteFile(replacement);
             return kReal.replaceFile(replaced, replacement, backup);
         },
         false},
        {"moved in, and the replace said it failed",
         [moved = false](const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) mutable {
             if (!std::exchange(moved, true)) kReal.replaceFile(replaced, replacement, backup);
             return Fail(ERROR_ACCESS_DENIED);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempFolder folder;
        const auto cfg = folder / "sof2mp.cfg";
        test::WriteBytes(cfg, kOld);
        CountedWaits steps;
        steps.calls.replaceFile = c.replace;
        WindowsFiles files(steps.calls);
        test::FakeElevation elevation;
        test::ScriptedDialogs dialogs;

        test::SetMpName(cfg, "New", dialogs, test::GameNotRunning, {files, elevation});
        EXPECT_EQ(test::ReadBytes(cfg), c.saved ? kNew : kOld);
        EXPECT_EQ(NamesIn(folder.path()).count("sof2mp.cfg"), 1u);
        EXPECT_EQ(NamesIn(folder.path()).size(), c.saved ? 2u : 1u) << "no temporary file; sof2name.cfg once saved";
        ASSERT_EQ(dialogs.transcript.size(), 1u);
        if (c.saved) {
            EXPECT_EQ(dialogs.transcript[0], "message: multiplayer name set to New");
            continue;
        }
        const std::string& said = dialogs.transcript[0];
        EXPECT_TRUE(said.starts_with("message: error: could not write the file\r\n\r\n" + DisplayPath(cfg) +
                                     "\r\n\r\nIts temporary file " + DisplayPath(folder.path()) + "\\sof2mp.cfg."))
            << said;
        EXPECT_NE(said.find(".tmp was removed before it could take the file's place ("), std::string::npos) << said;
        EXPECT_TRUE(said.ends_with("\r\n\r\nThe file was left as it was.")) << said;
    }
}

// ReplaceFileW's 1175 (a scanner holds the file without delete sharing) is
// waited for like any hold; one that lasts is said as one (WindowsSaveSteps
// in tests/platform/windows_files_windows_test.cpp).
TEST(WindowsSaveSteps, AFileHeldWithoutDeleteSharingIsWaitedOut) {
    const test::TempFolder folder;
    const auto cfg = folder / "sof2mp.cfg";
    test::WriteBytes(cfg, kOld);
    CountedWaits steps;
    int refusals = 4;
    steps.calls.replaceFile = [&](const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
        if (refusals-- > 0) return Fail(ERROR_UNABLE_TO_REMOVE_REPLACED);
        return kReal.replaceFile(replaced, replacement, backup);
    };
    WindowsFiles files(steps.calls);
    test::FakeElevation elevation;
    test::ScriptedDialogs dialogs;

    test::SetMpName(cfg, "New", dialogs, test::GameNotRunning, {files, elevation});
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: multiplayer name set to New"});
    EXPECT_EQ(test::ReadBytes(cfg), kNew);
    EXPECT_EQ(steps.waited, 36u * (1 + 2 + 3 + 4));
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"sof2mp.cfg", "sof2name.cfg"}));
}

// Another program (the game) writes the file between an edit's read and its
// replace, without our lock, or while the replace waits out its hold on the
// file: its change is kept and ours made on top of it. Where the file it
// made cannot even be looked at, it is not taken for a missing one, and
// nothing of ours takes its place.
TEST(WindowsSaveSteps, AWriteByAnotherProgramMeanwhileIsKept) {
    const std::string theirs = "seta cl_x \"1\"\r\n";
    const struct {
        const char* what;
        bool fileBefore;
        bool whileReplacing;  // written during the replace's first try, which its hold fails; else before it
        bool looksRefused;    // once written, the file refuses an open for its stamp
        std::string after;
        const char* said;
    } cases[] = {
        {"the game rewrites the file", true, false, false, kNew + theirs, "message: multiplayer name set to New"},
        {"the game rewrites the file, holding it from the replace", true, true, false, kNew + theirs,
         "message: multiplayer name set to New"},
        {"the game makes the file and holds it", false, false, true, theirs,
         "message: error: could not write the file\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempFolder folder;
        const auto cfg = folder / "sof2mp.cfg";
        if (c.fileBefore) test::WriteBytes(cfg, kOld);
        CountedWaits steps;
        bool written = false;
        steps.calls.createFile = [&](const wchar_t* path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
            if (written && c.looksRefused && access == 0) {
                SetLastError(ERROR_ACCESS_DENIED);
                return INVALID_HANDLE_VALUE;
            }
            return kReal.createFile(path, access, share, disposition, flags);
        };
        const auto write = [&] {
            test::WriteBytes(cfg, c.fileBefore ? kOld + theirs : theirs);
            written = true;
        };
        // Our temporary file is flushed after the read and before the replace.
        steps.calls.flushFileBuffers = [&](HANDLE file) {
            if (!written && !c.whileReplacing) write();
            return kReal.flushFileBuffers(file);
        };
        steps.calls.replaceFile = [&](const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
            if (written || !c.whileReplacing) return kReal.replaceFile(replaced, replacement, backup);
            write();
            return Fail(ERROR_SHARING_VIOLATION);
        };
        WindowsFiles files(steps.calls);
        test::FakeElevation elevation;
        test::ScriptedDialogs dialogs;

        test::SetMpName(cfg, "New", dialogs, test::GameNotRunning, {files, elevation});
        EXPECT_EQ(test::ReadBytes(cfg), c.after);
        ASSERT_EQ(dialogs.transcript.size(), 1u);
        EXPECT_TRUE(dialogs.transcript[0].starts_with(c.said)) << dialogs.transcript[0];
        const bool saved = std::string_view(c.said).starts_with("message: multiplayer name set to");
        const std::set<std::string> left =
            saved ? std::set<std::string>{"sof2mp.cfg", "sof2name.cfg"} : std::set<std::string>{"sof2mp.cfg"};
        EXPECT_EQ(NamesIn(folder.path()), left);
    }
}

}  // namespace
}  // namespace sof2
