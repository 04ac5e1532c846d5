// SPDX-License-Identifier: MIT
#include "platform/files.h"

#include <windows.h>

#include <algorithm>

#include "platform/windows_handle.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

std::string Reason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) return "system error " + std::to_string(error);
    std::wstring message(text, length);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' '))
        message.pop_back();
    return WideToUtf8(message);
}

// ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack.
constexpr DWORD kDiskQuotaExceeded = 1295;

// The cause of a failed write, as far as the error tells; creating the
// temporary file is where a folder shows that it refuses new files.
ReplaceOutcome Failure(DWORD error, bool creating, PathKind kind, const std::filesystem::path& folder) {
    ReplaceOutcome out{ReplaceStatus::Failed, Reason(error), kind, folder};
    if (creating && error == ERROR_ACCESS_DENIED) out.status = ReplaceStatus::FolderRefused;
    if (error == ERROR_WRITE_PROTECT) out.status = ReplaceStatus::ReadOnlyDisk;
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) out.status = ReplaceStatus::DiskFull;
    if (error == kDiskQuotaExceeded) out.status = ReplaceStatus::QuotaExceeded;
    return out;
}

// The file a symbolic link leads to, so that the link itself stays in place.
std::wstring ResolveLink(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
    Handle file(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return path;
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.get(), target.data(), static_cast<DWORD>(target.size()),
                                                       FILE_NAME_NORMALIZED);
        if (length == 0) return path;
        if (length < target.size()) {
            target.resize(length);
            return target;
        }
        target.resize(length);
    }
}

// Every part in turn; WriteFile takes one buffer, and a large one in pieces.
bool WriteAll(HANDLE file, std::span<const std::string_view> parts) {
    for (const auto part : parts) {
        std::size_t done = 0;
        while (done < part.size()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(part.size() - done, 1u << 20));
            DWORD written = 0;
            if (!WriteFile(file, part.data() + done, chunk, &written, nullptr)) return false;
            done += written;
        }
    }
    return true;
}

}  // namespace

PathKind InspectPath(const std::filesystem::path& path) {
    if (path.empty()) return PathKind::Missing;
    const DWORD attributes = GetFileAttributesW(path.c_str());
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

ReadOutcome ReadWholeFile(const std::filesystem::path& path) {
    ReadOutcome out;
    // The game may hold the file open while it runs; reading beside it is fine.
    Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.valid()) {
        out.reason = Reason(GetLastError());
        return out;
    }
    char chunk[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) {
            out.reason = Reason(GetLastError());
            out.bytes.clear();
            return out;
        }
        if (got == 0) break;
        out.bytes.append(chunk, got);
    }
    out.ok = true;
    return out;
}

ReplaceOutcome ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::string_view> parts) {
    const std::filesystem::path target = ResolveLink(path.wstring());
    const PathKind kind = InspectPath(target);
    // ReplaceFileW would put an ordinary file in place of a hidden or system one.
    if (kind != PathKind::Missing && kind != PathKind::Ordinary && kind != PathKind::Unknown)
        return {ReplaceStatus::NotOrdinary, {}, kind, {}};
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return {ReplaceStatus::ReadOnly, {}, kind, {}};

    const auto folder = target.parent_path().empty() ? std::filesystem::path(L".") : target.parent_path();
    wchar_t temp[MAX_PATH + 1] = {};
    if (GetTempFileNameW(folder.c_str(), L"sof", 0, temp) == 0) return Failure(GetLastError(), true, kind, folder);

    const auto fail = [&](DWORD error) {
        DeleteFileW(temp);
        return Failure(error, false, kind, folder);
    };
    {
        Handle file(CreateFileW(temp, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid()) return fail(GetLastError());
        if (!WriteAll(file.get(), parts) || !FlushFileBuffers(file.get())) {
            const DWORD error = GetLastError();
            file.Close();
            return fail(error);
        }
        if (!file.Close()) return fail(GetLastError());
    }
    // ReplaceFileW keeps the old file's attributes and security; a new file
    // has none to keep.
    const bool replaced =
        exists ? ReplaceFileW(target.c_str(), temp, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
               : MoveFileExW(temp, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced) return fail(GetLastError());
    return {ReplaceStatus::Replaced, {}, kind, {}};
}

std::string DisplayPath(const std::filesystem::path& path) { return WideToUtf8(path.wstring()); }

}  // namespace sof2
