// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <functional>

#include "platform/file_system.h"

namespace sof2 {

// Every Win32 call that the Windows files make, so that a test can make any
// of them fail with any error. Each sets the last error as the system's does.
struct Win32FileCalls {
    std::function<HANDLE(const wchar_t* path, DWORD access, DWORD share, DWORD disposition, DWORD flags)> createFile;
    std::function<BOOL(HANDLE file, void* buffer, DWORD size, DWORD* got)> readFile;
    std::function<BOOL(HANDLE file, const void* data, DWORD size, DWORD* written)> writeFile;
    std::function<BOOL(HANDLE file)> flushFileBuffers;
    std::function<BOOL(HANDLE file)> closeHandle;
    std::function<DWORD(HANDLE file, wchar_t* path, DWORD size)> getFinalPathName;
    std::function<BOOL(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup)> replaceFile;
    std::function<BOOL(const wchar_t* from, const wchar_t* to, DWORD flags)> moveFile;
    std::function<BOOL(const wchar_t* from, const wchar_t* to)> copyFile;
    std::function<BOOL(const wchar_t* path)> deleteFile;
    std::function<DWORD(const wchar_t* path)> getFileAttributes;
    std::function<BOOL(HANDLE file, BY_HANDLE_FILE_INFORMATION* info)> getFileInformation;
    std::function<void(DWORD milliseconds)> sleep;
};

Win32FileCalls SystemWin32FileCalls();

// Files as Windows has them. Other programs (virus scanners, indexers,
// cloud sync) open a file for a moment after it changes: each step waits
// such a hold out for about 2 seconds before it gives up.
class WindowsFiles : public FileSystem {
public:
    explicit WindowsFiles(Win32FileCalls calls = SystemWin32FileCalls()) : calls_(std::move(calls)) {}

    PathKind Inspect(const std::filesystem::path& path) override;
    ReadOutcome Read(const std::filesystem::path& path) override;
    ReplaceOutcome Replace(const std::filesystem::path& path, std::span<const std::string_view> parts,
                           const FileAsRead* unchangedSince) override;
    // Also puts back a file that a save cut short left missing, and clears
    // what saves cut short left beside it.
    LockOutcome LockForEdit(const std::filesystem::path& file) override;

private:
    std::filesystem::path ResolveLink(const std::filesystem::path& path);

    Win32FileCalls calls_;
};

// The edit lock of file (TakeEditLock) through calls; LockForEdit takes it.
LockOutcome TakeEditLock(const std::filesystem::path& file, const Win32FileCalls& calls);

}  // namespace sof2
