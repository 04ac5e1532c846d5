// SPDX-License-Identifier: MIT
#include <windows.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "platform/edit_lock_windows.h"
#include "platform/error_windows.h"
#include "platform/file_stamp_windows.h"
#include "platform/resolved_path.h"
#include "platform/windows_files.h"

namespace sof2 {
namespace {

std::string Reason(DWORD error) { return SystemReason(error); }

// ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack.
constexpr DWORD kDiskQuotaExceeded = 1295;

// ReplaceFileW says 1175 where a scanner holds the file to replace open
// without delete sharing: the same hold, in its own words.
bool IsHeld(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// As SQLite does on Windows: a scanner's or an indexer's hold shows as one of
// these, and passes.
bool MayPass(DWORD error) { return IsHeld(error) || error == ERROR_ACCESS_DENIED; }

// Waits of 36, 72, ... 360 ms between eleven tries: about 2 seconds in all.
constexpr DWORD kRetries = 10;
constexpr DWORD kRetryStep = 36;

// Runs step until it succeeds, or fails with an error that does not pass, or
// the waits are used up. The last error is the step's own.
template <class Step>
bool Retrying(const Win32FileCalls& calls, Step step) {
    for (DWORD attempt = 1;; ++attempt) {
        if (step()) return true;
        const DWORD error = GetLastError();
        if (!MayPass(error) || attempt > kRetries) {
            SetLastError(error);
            return false;
        }
        calls.sleep(kRetryStep * attempt);
    }
}

// What a path holds, from the attributes just read for it.
PathKind KindFrom(DWORD attributes) {
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathKind::Missing : PathKind::Unknown;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::Folder;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return PathKind::Device;
    if (attributes & FILE_ATTRIBUTE_SYSTEM) return PathKind::System;
    if (attributes & FILE_ATTRIBUTE_HIDDEN) return PathKind::Hidden;
    return PathKind::Ordinary;
}

// Whether a part of the path that must be a folder is a file ("sof2mp.cfg\",
// "sof2mp.cfg\.", "sof2mp.cfg\x"). Each part is looked at as written, from
// the nearest up: Windows drops a trailing "\." and would find the file itself.
bool UnderAFile(const Win32FileCalls& calls, const std::filesystem::path& path) {
    for (auto folder = path.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        const DWORD attributes = calls.getFileAttributes(folder.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    return false;
}

// The cause of a failed write, as far as the error tells; creating the
// temporary file is where a folder shows that it refuses new files.
ReplaceOutcome Failure(DWORD error, bool creating, PathKind kind, const std::filesystem::path& folder) {
    ReplaceOutcome out{.status = ReplaceStatus::Failed, .reason = Reason(error), .kind = kind, .folder = folder};
    if (creating && error == ERROR_ACCESS_DENIED) out.status = ReplaceStatus::FolderRefused;
    if (error == ERROR_WRITE_PROTECT) out.status = ReplaceStatus::ReadOnlyDisk;
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) out.status = ReplaceStatus::DiskFull;
    if (error == kDiskQuotaExceeded) out.status = ReplaceStatus::QuotaExceeded;
    if (IsHeld(error)) out.status = ReplaceStatus::Held;
    return out;
}

bool SameFile(const FileStamp& a, const FileStamp& b) { return a.device == b.device && a.inode == b.inode; }

// The stamp of the file at path now, in stamp; none where no file is there.
// False where one is there that could not be looked at, with the last error
// saying why: a held file is not a missing one.
bool StampAt(const Win32FileCalls& calls, const std::filesystem::path& path, std::optional<FileStamp>& stamp) {
    stamp.reset();
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!Retrying(calls, [&] {
            file = calls.createFile(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
            return file != INVALID_HANDLE_VALUE;
        })) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = calls.getFileInformation(file, &info);
    const DWORD error = GetLastError();
    calls.closeHandle(file);
    if (!known) {
        SetLastError(error);
        return false;
    }
    stamp = StampFrom(info);
    return true;
}

bool Present(const Win32FileCalls& calls, const std::filesystem::path& path) {
    return calls.getFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool Missing(const Win32FileCalls& calls, const std::filesystem::path& path) {
    return calls.getFileAttributes(path.c_str()) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND;
}

bool Move(const Win32FileCalls& calls, const std::filesystem::path& from, const std::filesystem::path& to,
          DWORD flags) {
    return Retrying(calls, [&] { return calls.moveFile(from.c_str(), to.c_str(), flags | MOVEFILE_WRITE_THROUGH); });
}

void Delete(const Win32FileCalls& calls, const std::filesystem::path& path) {
    Retrying(calls, [&] { return calls.deleteFile(path.c_str()); });
}

// Puts what another name holds where the file is missing: moved, or else
// copied, so that it is in one place or the other at every step.
bool PutBack(const Win32FileCalls& calls, const std::filesystem::path& from, const std::filesystem::path& to) {
    return Move(calls, from, to, 0) || calls.copyFile(from.c_str(), to.c_str());
}

// Our temporary and backup files are named after the file they stand in for,
// with a tag of eight hex digits, so that one left by a killed save is known
// for ours and cleared.
constexpr std::size_t kTagLength = 8;
constexpr wchar_t kTempSuffix[] = L".tmp";
constexpr wchar_t kBackupSuffix[] = L".bak";

std::wstring Tag() {
    thread_local std::mt19937 random{std::random_device{}()};
    static constexpr wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring tag;
    for (std::uint32_t bits = random(); tag.size() < kTagLength; bits >>= 4) tag += kDigits[bits & 0xF];
    return tag;
}

// Letter case ignored, as the file system ignores it: "--config SOF2MP.CFG"
// names the file that sof2mp.cfg's leftovers were named after.
bool SameName(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// The tag of one of our leftovers of the file named base, lower case; none
// for any other name.
std::optional<std::wstring> TagOf(std::wstring_view name, std::wstring_view base, std::wstring_view suffix) {
    if (name.size() != base.size() + 1 + kTagLength + suffix.size() || !SameName(name.substr(0, base.size()), base) ||
        name[base.size()] != L'.' || !SameName(name.substr(name.size() - suffix.size()), suffix))
        return std::nullopt;
    std::wstring tag(name.substr(base.size() + 1, kTagLength));
    if (!std::all_of(tag.begin(), tag.end(), [](wchar_t c) { return iswxdigit(c); })) return std::nullopt;
    std::transform(tag.begin(), tag.end(), tag.begin(), [](wchar_t c) { return static_cast<wchar_t>(towlower(c)); });
    return tag;
}

// What one save that was cut short left beside the file: its temporary file,
// its backup of the old file, or both.
struct Leftover {
    std::filesystem::path temp, backup;
    std::filesystem::file_time_type written{};  // of the content that would be put back
};

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(L".") : file.parent_path();
}

std::map<std::wstring, Leftover> LeftoversOf(const std::filesystem::path& file) {
    std::map<std::wstring, Leftover> found;
    const std::wstring base = file.filename().wstring();
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(FolderOf(file), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::wstring name = entry->path().filename().wstring();
        std::error_code unknown;
        if (const auto temp = TagOf(name, base, kTempSuffix)) {
            Leftover& left = found[*temp];
            left.temp = entry->path();
            left.written = entry->last_write_time(unknown);
        } else if (const auto backup = TagOf(name, base, kBackupSuffix)) {
            Leftover& left = found[*backup];
            left.backup = entry->path();
            if (left.temp.empty()) left.written = entry->last_write_time(unknown);
        }
    }
    return found;
}

// Which leftover holds what a missing file should hold, and whether that is
// a save's new content. Our backup name is taken only by ReplaceFileW, which
// starts once the temporary file is whole and flushed: where a backup lies
// beside its temporary file, the replace had begun and the temporary file is
// the new content; a backup alone is the old. A temporary file alone was a
// save that never began its replace: the file was missing before it, and
// what it wrote may be cut short. The latest save wins.
std::optional<std::pair<std::filesystem::path, bool>> ContentToPutBack(
    const std::map<std::wstring, Leftover>& leftovers) {
    const Leftover* chosen = nullptr;
    for (const auto& [tag, left] : leftovers) {
        if (left.backup.empty()) continue;
        const bool isNew = !left.temp.empty();
        const bool chosenNew = chosen && !chosen->temp.empty();
        if (!chosen || isNew > chosenNew || (isNew == chosenNew && left.written > chosen->written)) chosen = &left;
    }
    if (!chosen) return std::nullopt;
    return std::pair{chosen->temp.empty() ? chosen->backup : chosen->temp, !chosen->temp.empty()};
}

class Save {
public:
    Save(const Win32FileCalls& calls, const std::filesystem::path& target, PathKind kind)
        : calls_(calls), target_(target), kind_(kind), folder_(FolderOf(target)) {
        const std::wstring tag = Tag();
        temp_ = folder_ / (target.filename().wstring() + L"." + tag + kTempSuffix);
        backup_ = folder_ / (target.filename().wstring() + L"." + tag + kBackupSuffix);
    }

    ReplaceOutcome Write(std::span<const std::string_view> parts) {
        HANDLE file = INVALID_HANDLE_VALUE;
        if (!Retrying(calls_, [&] {
                file = calls_.createFile(temp_.c_str(), GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
                return file != INVALID_HANDLE_VALUE;
            }))
            return Failure(GetLastError(), true, kind_, folder_);
        if (!WriteAll(file, parts) || !Retrying(calls_, [&] { return calls_.flushFileBuffers(file) != 0; })) {
            const DWORD error = GetLastError();
            calls_.closeHandle(file);
            return Abandon(error);
        }
        BY_HANDLE_FILE_INFORMATION info{};
        if (calls_.getFileInformation(file, &info)) written_ = StampFrom(info);
        if (!calls_.closeHandle(file)) return Abandon(GetLastError());
        return {.status = ReplaceStatus::Replaced, .kind = kind_};
    }

    // Where there was no file to replace.
    ReplaceOutcome MoveIntoPlace(const FileAsRead* unchangedSince) const {
        std::optional<ReplaceOutcome> ended;
        if (TriedWhileAsRead(unchangedSince, ended, [&] {
                return calls_.moveFile(temp_.c_str(), target_.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
            }))
            return ended ? *ended : Done();
        return Abandon(GetLastError());
    }

    // The old file goes to the backup name first, so that its whereabouts
    // are known at every step of the replace.
    ReplaceOutcome ReplaceTarget(const FileAsRead* unchangedSince) const {
        std::optional<ReplaceOutcome> ended;
        if (TriedWhileAsRead(unchangedSince, ended,
                             [&] { return calls_.replaceFile(target_.c_str(), temp_.c_str(), backup_.c_str()) != 0; }))
            return ended ? *ended : Done();
        return Recover(GetLastError());
    }

private:
    ReplaceOutcome Abandon(DWORD error) const {
        Delete(calls_, temp_);
        return Failure(error, false, kind_, folder_);
    }

    // Runs step as Retrying does, but with unchangedSince looks at the file
    // before each try, as late as can be: the game writes the file without
    // our lock, and a file it holds open while it writes is one that a try
    // waits out. A file no longer as read ends the tries, the save's outcome
    // in ended.
    template <class Step>
    bool TriedWhileAsRead(const FileAsRead* unchangedSince, std::optional<ReplaceOutcome>& ended, Step step) const {
        return Retrying(calls_, [&] {
            ended = Changed(unchangedSince);
            return ended.has_value() || step();
        });
    }

    // None while the file is as the edit read it; else what ends the save:
    // ours goes, as another program wrote the file, or as the file that is
    // there could not be looked at (a held file is not a missing one).
    std::optional<ReplaceOutcome> Changed(const FileAsRead* unchangedSince) const {
        if (!unchangedSince) return std::nullopt;
        std::optional<FileStamp> now;
        if (!StampAt(calls_, target_, now)) return Abandon(GetLastError());
        if (now == unchangedSince->stamp) return std::nullopt;
        // A try that failed after all had put ours in place.
        if (IsOurs(now)) return Done();
        Delete(calls_, temp_);
        return ReplaceOutcome{.status = ReplaceStatus::Changed, .kind = kind_};
    }

    // Whether the file so stamped is the temporary file that was written.
    bool IsOurs(const std::optional<FileStamp>& stamp) const {
        return stamp && written_ && SameFile(*stamp, *written_);
    }

    ReplaceOutcome Done() const {
        if (Present(calls_, backup_)) Delete(calls_, backup_);
        return {.status = ReplaceStatus::Replaced, .kind = kind_};
    }

    // Every part in turn; WriteFile takes one buffer, and a large one in pieces.
    bool WriteAll(HANDLE file, std::span<const std::string_view> parts) const {
        for (const auto part : parts) {
            std::size_t done = 0;
            while (done < part.size()) {
                const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(part.size() - done, 1u << 20));
                DWORD written = 0;
                if (!Retrying(calls_, [&] { return calls_.writeFile(file, part.data() + done, chunk, &written) != 0; }))
                    return false;
                done += written;
            }
        }
        return true;
    }

    // The temporary file went without becoming the file (something else
    // cleared it): nothing was written, whatever the replace said.
    ReplaceOutcome Lost(DWORD error) const {
        ReplaceOutcome out = Failure(error, false, kind_, folder_);
        out.status = ReplaceStatus::Failed;
        out.reason = "Its temporary file " + DisplayPath(temp_) +
                     " was removed before it could take the file's place (" + out.reason + ").";
        return out;
    }

    // A replace that failed half-way (1176, 1177) left the old file under the
    // backup name, or nowhere, and the new one under the temporary name: put
    // the new one in place, or else the old one back, and say which, with
    // the cause of the last step that failed.
    ReplaceOutcome Recover(DWORD error) const {
        if (Present(calls_, target_)) {
            if (Present(calls_, temp_)) return Abandon(error);
            std::optional<FileStamp> now;
            return StampAt(calls_, target_, now) && IsOurs(now) ? Done() : Lost(error);
        }
        if (Present(calls_, temp_)) {
            if (Move(calls_, temp_, target_, 0)) return Done();
            error = GetLastError();
        }
        if (Present(calls_, backup_) && PutBack(calls_, backup_, target_)) {
            if (Present(calls_, backup_)) Delete(calls_, backup_);
            return Abandon(error);
        }
        ReplaceOutcome out = Failure(error, false, kind_, folder_);
        out.status = ReplaceStatus::Stranded;
        if (Present(calls_, temp_)) out.newAt = temp_;
        if (Present(calls_, backup_)) out.oldAt = backup_;
        return out;
    }

    const Win32FileCalls& calls_;
    std::filesystem::path target_, temp_, backup_;
    PathKind kind_;
    std::filesystem::path folder_;
    std::optional<FileStamp> written_;  // of the temporary file
};

}  // namespace

PathKind WindowsFiles::Inspect(const std::filesystem::path& path) {
    if (path.empty()) return PathKind::Missing;
    if (UnderAFile(calls_, path)) return PathKind::FileAsFolder;
    const DWORD attributes = calls_.getFileAttributes(path.c_str());
    const PathKind kind = KindFrom(attributes);
    // The attributes are the link's own; opening it follows it.
    if (kind == PathKind::Ordinary && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        HANDLE file = calls_.createFile(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return PathKind::BrokenLink;
        } else {
            calls_.closeHandle(file);
        }
    }
    return kind;
}

ReadOutcome WindowsFiles::Read(const std::filesystem::path& path) {
    ReadOutcome out;
    const auto fail = [&](DWORD error) {
        out.reason = Reason(error);
        out.held = IsHeld(error);
        out.bytes.clear();
        return out;
    };
    // The game may hold the file open while it runs; reading beside it is fine.
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!Retrying(calls_, [&] {
            file = calls_.createFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                     FILE_FLAG_SEQUENTIAL_SCAN);
            return file != INVALID_HANDLE_VALUE;
        }))
        return fail(GetLastError());
    char chunk[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!Retrying(calls_, [&] { return calls_.readFile(file, chunk, sizeof chunk, &got) != 0; })) {
            const DWORD error = GetLastError();
            calls_.closeHandle(file);
            return fail(error);
        }
        if (got == 0) break;
        out.bytes.append(chunk, got);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (calls_.getFileInformation(file, &info)) out.stamp = StampFrom(info);
    calls_.closeHandle(file);
    out.ok = true;
    return out;
}

ReplaceOutcome WindowsFiles::Replace(const std::filesystem::path& path, std::span<const std::string_view> parts,
                                     const ReplaceOptions& options) {
    // "sof2mp.cfg\" names no file; cleaned up, it would name the one above.
    // A new file in place of a broken link would leave the file it led to
    // behind for good.
    if (const PathKind at = Inspect(path); at == PathKind::FileAsFolder || at == PathKind::BrokenLink)
        return {.status = ReplaceStatus::NotOrdinary, .kind = at};
    const std::filesystem::path target = ResolveLink(path);
    const DWORD attributes = calls_.getFileAttributes(target.c_str());
    const PathKind kind = KindFrom(attributes);
    // ReplaceFileW would put an ordinary file in place of a hidden or system one.
    if (kind != PathKind::Missing && kind != PathKind::Ordinary && kind != PathKind::Unknown)
        return {.status = ReplaceStatus::NotOrdinary, .kind = kind};
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return {.status = ReplaceStatus::ReadOnly, .kind = kind};

    // Leftovers of other saves are cleared under the edit lock only
    // (LockForEdit): a temporary file of a save that holds it still waits
    // for its replace.
    Save save(calls_, target, kind);
    if (auto written = save.Write(parts); written.status != ReplaceStatus::Replaced) return written;
    return exists ? save.ReplaceTarget(options.unchangedSince) : save.MoveIntoPlace(options.unchangedSince);
}

// Under the lock no save of ours is under way, so whatever of ours lies
// beside the file was left by one that was cut short: a missing file is put
// back first, then the rest is cleared; all of it stays where the file could
// not be put back, or where it cannot be told whether the file is there.
LockOutcome WindowsFiles::LockForEdit(const std::filesystem::path& file) {
    // A path under a file names no file and has no lock; its read says why.
    if (UnderAFile(calls_, file)) return {};
    const std::filesystem::path target = ResolveLink(file);
    LockOutcome out = TakeEditLock(target, calls_);
    if (out.status != LockOutcome::Status::Taken) return out;
    const auto leftovers = LeftoversOf(target);
    if (Missing(calls_, target)) {
        if (const auto content = ContentToPutBack(leftovers)) {
            out.restoredFrom = content->first;
            out.restoredNew = content->second;
            if (!PutBack(calls_, content->first, target)) {
                out.status = LockOutcome::Status::NotRestored;
                out.reason = Reason(GetLastError());
                return out;
            }
        }
    } else if (!Present(calls_, target)) {
        return out;
    }
    for (const auto& [tag, left] : leftovers)
        for (const auto& path : {left.temp, left.backup})
            if (!path.empty() && Present(calls_, path)) Delete(calls_, path);
    return out;
}

// The file a symbolic link leads to, so that the link itself stays in place.
std::filesystem::path WindowsFiles::ResolveLink(const std::filesystem::path& path) {
    const DWORD attributes = calls_.getFileAttributes(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
    HANDLE file = calls_.createFile(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) return path;
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = calls_.getFinalPathName(file, target.data(), static_cast<DWORD>(target.size()));
        if (length == 0 || length < target.size()) {
            calls_.closeHandle(file);
            if (length == 0) return path;
            target.resize(length);
            return target;
        }
        target.resize(length);
    }
}

std::optional<std::string> WindowsFiles::MakePrivateFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;
    for (auto at = NormalPath(folder); at.has_relative_path(); at = at.parent_path()) {
        const DWORD attributes = calls_.getFileAttributes(at.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return Reason(ERROR_DIRECTORY);
            break;
        }
        missing.push_back(at);
    }
    for (auto made = missing.rbegin(); made != missing.rend(); ++made)
        if (!calls_.createDirectory(made->c_str()) && GetLastError() != ERROR_ALREADY_EXISTS)
            return Reason(GetLastError());
    return std::nullopt;
}

bool WindowsFiles::Remove(const std::filesystem::path& path) {
    if (Retrying(calls_, [&] { return calls_.deleteFile(path.c_str()); })) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::optional<std::filesystem::path> WindowsFiles::FinalPath(const std::filesystem::path& path) {
    HANDLE file = calls_.createFile(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = calls_.getFinalPathName(file, final.data(), static_cast<DWORD>(final.size()));
    if (length >= final.size()) {
        final.resize(length);
        length = calls_.getFinalPathName(file, final.data(), static_cast<DWORD>(final.size()));
    }
    calls_.closeHandle(file);
    if (length == 0 || length >= final.size()) return std::nullopt;
    final.resize(length);
    // "\\?\C:\..." and "\\?\UNC\server\...", as a path is written elsewhere.
    if (final.starts_with(L"\\\\?\\UNC\\")) return L"\\\\" + final.substr(8);
    if (final.starts_with(L"\\\\?\\")) return final.substr(4);
    return final;
}

std::filesystem::path WindowsFiles::IdentityPath(const std::filesystem::path& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    std::filesystem::path found = NormalPath(absolute);
    std::filesystem::path rest;
    for (auto at = found; at.has_relative_path(); at = at.parent_path()) {
        if (const auto final = FinalPath(at)) {
            found = rest.empty() ? *final : *final / rest;
            break;
        }
        rest = rest.empty() ? at.filename() : at.filename() / rest;
    }
    std::wstring text = found.wstring();
    CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

FileSystem& SystemFiles() {
    static WindowsFiles files;
    return files;
}

}  // namespace sof2
