// SPDX-License-Identifier: MIT
// The steps of a save on Windows, each made to fail or cut short as the
// system may: the file stays whole, and the user is told truly what became
// of it.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "operations/file_reports.h"
#include "operations/notes.h"
#include "platform/windows_files.h"
#include "support/counted_waits.h"
#include "support/memory_files.h"
#include "support/temp_folder.h"
#include "support/windows_saves.h"

namespace sof2 {
namespace {

using test::Fail;
using test::NamesIn;

enum class Step { Create, Write, Flush, Close, Replace, Move };

const char* Named(Step step) {
    constexpr const char* kNames[] = {"create", "write", "flush", "close", "replace", "move"};
    return kNames[static_cast<int>(step)];
}

using test::CountedWaits;

// The system's own calls, but for one step of a save, which fails with the
// error every time. A replace that fails half-way leaves the files as
// Windows does: 1177 with the old file under the backup name, 1176 with it
// gone. The move step is the one that puts the new file in place after such
// a replace.
struct FailingStep : CountedWaits {
    FailingStep(Step step, DWORD error) {
        const auto real = SystemWin32FileCalls();
        const auto halfWay = [real](DWORD half, const wchar_t* replaced, const wchar_t* backup) {
            if (half == ERROR_UNABLE_TO_MOVE_REPLACEMENT) DeleteFileW(replaced);
            if (half == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) real.moveFile(replaced, backup, 0);
            return Fail(half);
        };
        switch (step) {
        case Step::Create:
            calls.createFile = [real, error](const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
                                             DWORD flags) {
                // Only the temporary file is made new.
                if (disposition != CREATE_NEW) return real.createFile(path, access, share, disposition, flags);
                SetLastError(error);
                return INVALID_HANDLE_VALUE;
            };
            break;
        case Step::Write: calls.writeFile = [error](HANDLE, const void*, DWORD, DWORD*) { return Fail(error); }; break;
        case Step::Flush: calls.flushFileBuffers = [error](HANDLE) { return Fail(error); }; break;
        case Step::Close:
            calls.closeHandle = [real, error](HANDLE file) {
                real.closeHandle(file);
                return Fail(error);
            };
            break;
        case Step::Replace:
            calls.replaceFile = [halfWay, error](const wchar_t* replaced, const wchar_t*, const wchar_t* backup) {
                return halfWay(error, replaced, backup);
            };
            break;
        case Step::Move:
            calls.replaceFile = [halfWay](const wchar_t* replaced, const wchar_t*, const wchar_t* backup) {
                return halfWay(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, replaced, backup);
            };
            calls.moveFile = [real, error](const wchar_t* from, const wchar_t* to, DWORD flags) {
                if (std::wstring(from).ends_with(L".tmp")) return Fail(error);
                return real.moveFile(from, to, flags);
            };
            break;
        }
    }
};

const std::string kOld = "seta name \"Old\"\r\nbind F5 \"say gg\"\r\n";
const std::string kNew = "seta name \"New\"\r\nbind F5 \"say gg\"\r\n";

constexpr DWORD kErrors[] = {ERROR_ACCESS_DENIED,
                             ERROR_SHARING_VIOLATION,
                             ERROR_LOCK_VIOLATION,
                             ERROR_DISK_FULL,
                             ERROR_UNABLE_TO_REMOVE_REPLACED,
                             ERROR_UNABLE_TO_MOVE_REPLACEMENT,
                             ERROR_UNABLE_TO_MOVE_REPLACEMENT_2};

// 1175 is ReplaceFileW's word for a file held without delete sharing.
bool IsHold(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

bool Passes(DWORD error) { return error == ERROR_ACCESS_DENIED || IsHold(error); }

// What the user is told beyond the file's name: the cause in plain words
// where it is known, then what became of the file.
std::string CauseSaid(Step step, DWORD error) {
    if (IsHold(error)) return "Another program has the file open. Try again in a moment.";
    if (error == ERROR_DISK_FULL) return "The disk is full";
    if (step == Step::Create && error == ERROR_ACCESS_DENIED) return "does not allow new files in it";
    return {};
}

// Whatever step fails with whatever error, sof2mp.cfg is there afterwards,
// whole, old or new; nothing else is left beside it; and the user is told
// truly what became of it.
TEST(WindowsSaveSteps, NoFailureLosesTheFile) {
    for (const Step step : {Step::Create, Step::Write, Step::Flush, Step::Close, Step::Replace, Step::Move}) {
        for (const DWORD error : kErrors) {
            SCOPED_TRACE(std::string(Named(step)) + " fails with " + std::to_string(error));
            const test::TempFolder folder;
            const auto cfg = folder / "sof2mp.cfg";
            test::WriteBytes(cfg, kOld);
            FailingStep failing(step, error);
            WindowsFiles files(failing.calls);
            test::FakeElevation elevation;
            elevation.possible = false;
            Notes notes;

            const bool saved =
                SaveAndReport(LineBuffer{"seta name \"New\"", "bind F5 \"say gg\""}, cfg, notes, {files, elevation});

            // A replace that failed half-way is finished by moving the new file in.
            const bool finished = step == Step::Replace && (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT ||
                                                            error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
            EXPECT_EQ(saved, finished);
            EXPECT_EQ(test::ReadBytes(cfg), finished ? kNew : kOld);
            EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"sof2mp.cfg"});
            if (finished) {
                EXPECT_TRUE(notes.said.empty());
                continue;
            }
            ASSERT_EQ(notes.said.size(), 1u);
            const std::string& said = notes.said[0];
            EXPECT_TRUE(said.starts_with("error: could not write the file\r\n\r\n" + DisplayPath(cfg))) << said;
            EXPECT_NE(said.find(CauseSaid(step, error)), std::string::npos) << said;
            EXPECT_TRUE(said.ends_with("\r\n\r\nThe file was left as it was.")) << said;
            // A hold is waited out for about 2 seconds; nothing else is.
            const bool waits = Passes(error) && step != Step::Close;
            EXPECT_EQ(failing.waited > 1500 && failing.waited < 2500, waits) << failing.waited;
            EXPECT_EQ(failing.waited == 0, !waits) << failing.waited;
        }
    }
}

// Where the system refuses every move back, both contents stay and the user
// is told where they are.
TEST(WindowsSaveSteps, AReplaceThatCanBeNeitherFinishedNorUndoneSaysWhereBothAre) {
    const test::TempFolder folder;
    const auto cfg = folder / "sof2mp.cfg";
    test::WriteBytes(cfg, kOld);
    FailingStep failing(Step::Move, ERROR_UNABLE_TO_REMOVE_REPLACED);
    const auto real = SystemWin32FileCalls();
    failing.calls.moveFile = [real](const wchar_t* from, const wchar_t* to, DWORD flags) {
        if (std::wstring(from).ends_with(L".cfg")) return real.moveFile(from, to, flags);
        return Fail(ERROR_ACCESS_DENIED);
    };
    failing.calls.copyFile = [](const wchar_t*, const wchar_t*) { return Fail(ERROR_ACCESS_DENIED); };
    WindowsFiles files(failing.calls);
    Notes notes;

    EXPECT_FALSE(SaveAndReport(LineBuffer{"seta name \"New\""}, cfg, notes, {files, SystemElevation()}));

    const auto names = NamesIn(folder.path());
    ASSERT_EQ(names.size(), 2u);
    std::string newAt, oldAt;
    for (const auto& name : names) (name.ends_with(".tmp") ? newAt : oldAt) = name;
    ASSERT_TRUE(oldAt.ends_with(".bak")) << oldAt;
    EXPECT_EQ(test::ReadBytes(folder / newAt), "seta name \"New\"\r\n");
    EXPECT_EQ(test::ReadBytes(folder / oldAt), kOld);
    ASSERT_EQ(notes.said.size(), 1u);
    EXPECT_TRUE(notes.said[0].ends_with("The file could not be put back in its place. Its new content is in " +
                                        DisplayPath(folder / newAt) + ". Its old content is in " +
                                        DisplayPath(folder / oldAt) + "."))
        << notes.said[0];
}

std::set<std::string> NameSet(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

// Leftovers of saves cut short go when the next edit takes the file's lock,
// whatever the letter case of the name it was given; a save clears nothing,
// as another save's temporary file may still wait for its replace; files
// of other names stay.
TEST(WindowsSaveSteps, LeftoversOfAKilledSaveAreClearedUnderTheLockOnly) {
    const test::TempFolder folder;
    const auto cfg = folder / "sof2mp.cfg";
    test::WriteBytes(cfg, kOld);
    const std::vector<std::string> leftovers = {"sof2mp.cfg.0123abcd.tmp", "sof2mp.cfg.89ef4567.bak",
                                                "SOF2MP.CFG.4567CDEF.TMP", "Sof2mp.Cfg.0a1b2c3d.Bak"};
    const std::vector<std::string> others = {"sof2mp.cfg.tmp", "other.cfg.0123abcd.tmp", "sof2mp.cfg.0123abcg.tmp",
                                             "sof2mp.cfg_old", "sof2mp.cfg_old.0123abcd.tmp"};
    for (const auto& name : others) test::WriteBytes(folder / name, "theirs");
    for (const auto& name : leftovers) test::WriteBytes(folder / name, "ours");
    auto all = NameSet(others);
    all.insert(leftovers.begin(), leftovers.end());
    all.insert("sof2mp.cfg");

    WindowsFiles files;
    const std::string_view bytes = "seta name \"A\"\r\n";
    ASSERT_EQ(files.Replace(cfg, std::span<const std::string_view>(&bytes, 1), {}).status, ReplaceStatus::Replaced);
    EXPECT_EQ(NamesIn(folder.path()), all);

    EXPECT_EQ(files.LockForEdit(folder / "SOF2MP.CFG").status, LockOutcome::Status::Taken);
    auto kept = NameSet(others);
    kept.insert("sof2mp.cfg");
    EXPECT_EQ(NamesIn(folder.path()), kept);
    EXPECT_EQ(test::ReadBytes(cfg), bytes);
}

// The old content alone, with no file beside it, is put back as the old.
TEST(WindowsSaveSteps, ABackupAloneWhereTheFileIsMissingIsPutBackAsTheOld) {
    const test::TempFolder folder;
    const auto cfg = folder / "sof2mp.cfg";
    test::WriteBytes(folder / "sof2mp.cfg.0123abcd.bak", kOld);
    WindowsFiles files;
    const auto taken = files.LockForEdit(cfg);
    EXPECT_EQ(taken.status, LockOutcome::Status::Taken);
    EXPECT_EQ(taken.restoredFrom, folder / "sof2mp.cfg.0123abcd.bak");
    EXPECT_FALSE(taken.restoredNew);
    EXPECT_EQ(test::ReadBytes(cfg), kOld);
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"sof2mp.cfg", "sof2mp.cfg.lock"}));
}

}  // namespace
}  // namespace sof2
