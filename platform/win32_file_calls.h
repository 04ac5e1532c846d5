// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <functional>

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

}  // namespace sof2
