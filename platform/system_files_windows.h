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
    std::function<BOOL(const wchar_t* path)> createDirectory;
    std::function<DWORD(const wchar_t* path)> getFileAttributes;
    std::function<BOOL(HANDLE file, BY_HANDLE_FILE_INFORMATION* info)> getFileInformation;
    std::function<void(DWORD milliseconds)> sleep;
};

Win32FileCalls SystemWin32FileCalls();

// A file's stamp from what Windows tells of it; its time counted from 1970,
// as on every system.
FileStamp StampFrom(const BY_HANDLE_FILE_INFORMATION& info);

// Files as Windows has them. Other programs (virus scanners, indexers,
// cloud sync) open a file for a moment after it changes: each step waits
// such a hold out for about 2 seconds before it gives up.
class WindowsFiles : public FileSystem {
public:
    explicit WindowsFiles(Win32FileCalls calls = SystemWin32FileCalls()) : calls_(std::move(calls)) {}

    PathKind Inspect(const std::filesystem::path& path) override;
    ReadOutcome Read(const std::filesystem::path& path) override;
    ReplaceOutcome Replace(const std::filesystem::path& path, std::span<const std::string_view> parts,
                           const ReplaceOptions& options) override;
    // Also puts back a file that a save cut short left missing, and clears
    // what saves cut short left beside it.
    LockOutcome LockForEdit(const std::filesystem::path& file) override;
    // Folders get the protection of the folder they are made in: the user's
    // own under %LOCALAPPDATA%.
    std::optional<std::string> MakePrivateFolder(const std::filesystem::path& folder) override;
    bool Remove(const std::filesystem::path& path) override;
    // The final path of the file, or of the nearest folder above it that is
    // there, in lower case: "c:\games\..." and "C:\GAMES~1\..." name one file.
    std::filesystem::path IdentityPath(const std::filesystem::path& path) override;

private:
    std::filesystem::path ResolveLink(const std::filesystem::path& path);
    // The final path of what is there, opened as it is (a folder too); none
    // where nothing can be opened.
    std::optional<std::filesystem::path> FinalPath(const std::filesystem::path& path);

    Win32FileCalls calls_;
};

// The edit lock of file (TakeEditLock) through calls; LockForEdit takes it.
LockOutcome TakeEditLock(const std::filesystem::path& file, const Win32FileCalls& calls);

}  // namespace sof2
