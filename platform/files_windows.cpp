// SPDX-License-Identifier: MIT
#include <windows.h>

#include <algorithm>
#include <random>

#include "platform/windows_error.h"
#include "platform/windows_files.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

std::string Reason(DWORD error) { return SystemReason(error); }

// ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack.
constexpr DWORD kDiskQuotaExceeded = 1295;

bool IsHeld(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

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

// The cause of a failed write, as far as the error tells; creating the
// temporary file is where a folder shows that it refuses new files.
ReplaceOutcome Failure(DWORD error, bool creating, PathKind kind, const std::filesystem::path& folder) {
    ReplaceOutcome out{ReplaceStatus::Failed, Reason(error), kind, folder, {}, {}};
    if (creating && error == ERROR_ACCESS_DENIED) out.status = ReplaceStatus::FolderRefused;
    if (error == ERROR_WRITE_PROTECT) out.status = ReplaceStatus::ReadOnlyDisk;
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) out.status = ReplaceStatus::DiskFull;
    if (error == kDiskQuotaExceeded) out.status = ReplaceStatus::QuotaExceeded;
    if (IsHeld(error)) out.status = ReplaceStatus::Held;
    return out;
}

FileStamp StampFrom(const BY_HANDLE_FILE_INFORMATION& info) {
    const auto written =
        (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    constexpr std::uint64_t kTicksPerSecond = 10'000'000;  // FILETIME counts 100 ns
    return FileStamp{info.dwVolumeSerialNumber,
                     (static_cast<std::uintmax_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                     (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
                     static_cast<std::int64_t>(written / kTicksPerSecond),
                     static_cast<std::int64_t>(written % kTicksPerSecond * 100)};
}

// Our temporary and backup files are named after the file they stand in for,
// with a tag of eight hex digits, so that one left by a killed save is known
// for ours and cleared.
constexpr std::size_t kTagLength = 8;

std::wstring Tag() {
    thread_local std::mt19937 random{std::random_device{}()};
    static constexpr wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring tag;
    for (std::uint32_t bits = random(); tag.size() < kTagLength; bits >>= 4) tag += kDigits[bits & 0xF];
    return tag;
}

bool IsOurs(const std::wstring& name, const std::wstring& base, const std::wstring& suffix) {
    if (name.size() != base.size() + 1 + kTagLength + suffix.size() || !name.starts_with(base + L".") ||
        !name.ends_with(suffix))
        return false;
    const auto tag = name.substr(base.size() + 1, kTagLength);
    return std::all_of(tag.begin(), tag.end(), [](wchar_t c) { return iswxdigit(c); });
}

class Save {
public:
    Save(const Win32FileCalls& calls, const std::filesystem::path& target, PathKind kind)
        : calls_(calls),
          target_(target),
          kind_(kind),
          folder_(target.parent_path().empty() ? std::filesystem::path(L".") : target.parent_path()) {
        const std::wstring tag = Tag();
        temp_ = folder_ / (target.filename().wstring() + L"." + tag + L".tmp");
        backup_ = folder_ / (target.filename().wstring() + L"." + tag + L".bak");
    }

    // A backup is cleared only beside the file it was taken of: where the
    // file is missing, it may be all that is left of it.
    void ClearLeftovers(bool targetExists) const {
        const std::wstring base = target_.filename().wstring();
        std::error_code error;
        for (auto entry = std::filesystem::directory_iterator(folder_, error);
             !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            const std::wstring name = entry->path().filename().wstring();
            // One that another save still writes is held, and stays.
            if (IsOurs(name, base, L".tmp") || (targetExists && IsOurs(name, base, L".bak")))
                calls_.deleteFile(entry->path().c_str());
        }
    }

    ReplaceOutcome Write(std::span<const std::string_view> parts) const {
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
        if (!calls_.closeHandle(file)) return Abandon(GetLastError());
        return {ReplaceStatus::Replaced, {}, kind_, {}, {}, {}};
    }

    ReplaceOutcome MoveIntoPlace() const {
        if (Move(temp_, target_, MOVEFILE_REPLACE_EXISTING)) return Done();
        return Abandon(GetLastError());
    }

    // Another program wrote the file while ours was written: ours goes.
    ReplaceOutcome Unwritten() const {
        Remove(temp_);
        return {ReplaceStatus::Changed, {}, kind_, {}, {}, {}};
    }

    // The old file goes to the backup name first, so that its whereabouts
    // are known at every step of the replace.
    ReplaceOutcome ReplaceTarget() const {
        if (Retrying(calls_, [&] { return calls_.replaceFile(target_.c_str(), temp_.c_str(), backup_.c_str()); }))
            return Done();
        return Recover(GetLastError());
    }

private:
    bool Present(const std::filesystem::path& path) const {
        return calls_.getFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    bool Move(const std::filesystem::path& from, const std::filesystem::path& to, DWORD flags) const {
        return Retrying(calls_,
                        [&] { return calls_.moveFile(from.c_str(), to.c_str(), flags | MOVEFILE_WRITE_THROUGH); });
    }

    void Remove(const std::filesystem::path& path) const {
        Retrying(calls_, [&] { return calls_.deleteFile(path.c_str()); });
    }

    ReplaceOutcome Done() const {
        if (Present(backup_)) Remove(backup_);
        return {ReplaceStatus::Replaced, {}, kind_, {}, {}, {}};
    }

    ReplaceOutcome Abandon(DWORD error) const {
        Remove(temp_);
        return Failure(error, false, kind_, folder_);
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

    // A replace that failed half-way (1176, 1177) left the old file under the
    // backup name, or nowhere, and the new one under the temporary name: put
    // the new one in place, or else the old one back, and say which, with
    // the cause of the last step that failed.
    ReplaceOutcome Recover(DWORD error) const {
        if (Present(target_)) {
            // The temporary file gone means it became the file.
            if (!Present(temp_)) return Done();
            return Abandon(error);
        }
        if (Present(temp_)) {
            if (Move(temp_, target_, 0)) return Done();
            error = GetLastError();
        }
        if (Present(backup_) && (Move(backup_, target_, 0) || calls_.copyFile(backup_.c_str(), target_.c_str()))) {
            if (Present(backup_)) Remove(backup_);
            return Abandon(error);
        }
        ReplaceOutcome out = Failure(error, false, kind_, folder_);
        out.status = ReplaceStatus::Stranded;
        if (Present(temp_)) out.newAt = temp_;
        if (Present(backup_)) out.oldAt = backup_;
        return out;
    }

    const Win32FileCalls& calls_;
    std::filesystem::path target_, temp_, backup_;
    PathKind kind_;
    std::filesystem::path folder_;
};

}  // namespace

Win32FileCalls SystemWin32FileCalls() {
    Win32FileCalls calls;
    calls.createFile = [](const wchar_t* path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
        return CreateFileW(path, access, share, nullptr, disposition, flags, nullptr);
    };
    calls.readFile = [](HANDLE file, void* buffer, DWORD size, DWORD* got) {
        return ReadFile(file, buffer, size, got, nullptr);
    };
    calls.writeFile = [](HANDLE file, const void* data, DWORD size, DWORD* written) {
        return WriteFile(file, data, size, written, nullptr);
    };
    calls.flushFileBuffers = [](HANDLE file) { return FlushFileBuffers(file); };
    calls.closeHandle = [](HANDLE file) { return CloseHandle(file); };
    calls.getFinalPathName = [](HANDLE file, wchar_t* path, DWORD size) {
        return GetFinalPathNameByHandleW(file, path, size, FILE_NAME_NORMALIZED);
    };
    // The old file's attributes and security go to the new one where they can.
    calls.replaceFile = [](const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
        return ReplaceFileW(replaced, replacement, backup, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
    };
    calls.moveFile = [](const wchar_t* from, const wchar_t* to, DWORD flags) { return MoveFileExW(from, to, flags); };
    calls.copyFile = [](const wchar_t* from, const wchar_t* to) { return CopyFileW(from, to, TRUE); };
    calls.deleteFile = [](const wchar_t* path) { return DeleteFileW(path); };
    calls.getFileAttributes = [](const wchar_t* path) { return GetFileAttributesW(path); };
    calls.getFileInformation = [](HANDLE file, BY_HANDLE_FILE_INFORMATION* info) {
        return GetFileInformationByHandle(file, info);
    };
    calls.sleep = [](DWORD milliseconds) { Sleep(milliseconds); };
    return calls;
}

PathKind WindowsFiles::Inspect(const std::filesystem::path& path) {
    if (path.empty()) return PathKind::Missing;
    return KindFrom(calls_.getFileAttributes(path.c_str()));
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
                                     const FileAsRead* unchangedSince) {
    const std::filesystem::path target = ResolveLink(path);
    const DWORD attributes = calls_.getFileAttributes(target.c_str());
    const PathKind kind = KindFrom(attributes);
    // ReplaceFileW would put an ordinary file in place of a hidden or system one.
    if (kind != PathKind::Missing && kind != PathKind::Ordinary && kind != PathKind::Unknown)
        return {ReplaceStatus::NotOrdinary, {}, kind, {}, {}, {}};
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return {ReplaceStatus::ReadOnly, {}, kind, {}, {}, {}};

    const Save save(calls_, target, kind);
    save.ClearLeftovers(exists);
    if (auto written = save.Write(parts); written.status != ReplaceStatus::Replaced) return written;
    // Looked at as late as can be: the game writes the file without our lock.
    if (unchangedSince && StampNow(target) != unchangedSince->stamp) return save.Unwritten();
    return exists ? save.ReplaceTarget() : save.MoveIntoPlace();
}

std::optional<FileStamp> WindowsFiles::StampNow(const std::filesystem::path& path) {
    HANDLE file = calls_.createFile(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = calls_.getFileInformation(file, &info);
    calls_.closeHandle(file);
    if (!known) return std::nullopt;
    return StampFrom(info);
}

LockOutcome WindowsFiles::LockForEdit(const std::filesystem::path& file) { return TakeEditLock(file); }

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

FileSystem& SystemFiles() {
    static WindowsFiles files;
    return files;
}

PathKind InspectPath(const std::filesystem::path& path) { return SystemFiles().Inspect(path); }

ReadOutcome ReadWholeFile(const std::filesystem::path& path) { return SystemFiles().Read(path); }

ReplaceOutcome ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::string_view> parts,
                                     const FileAsRead* unchangedSince) {
    return SystemFiles().Replace(path, parts, unchangedSince);
}

std::string DisplayPath(const std::filesystem::path& path) { return WideToUtf8(path.wstring()); }

}  // namespace sof2
