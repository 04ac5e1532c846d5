// SPDX-License-Identifier: MIT
#include "platform/win32_file_calls.h"

namespace sof2 {

// Fills the table with thin forwards to the Win32 API, the default for WindowsFiles. Nothing here
// retries or translates an error, so a caller must read GetLastError before its next call
// overwrites it.
Win32FileCalls SystemWin32FileCalls() {
    Win32FileCalls calls;
    calls.createFile = [](const wchar_t* path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
        return CreateFileW(path, access, share, nullptr, disposition, flags, nullptr);
    };
    // Without an OVERLAPPED the read moves the file position on; at the end of the file it
    // succeeds with a count of 0, which ends the loop in WindowsFiles::Read.
    calls.readFile = [](HANDLE file, void* buffer, DWORD size, DWORD* got) {
        return ReadFile(file, buffer, size, got, nullptr);
    };
    calls.writeFile = [](HANDLE file, const void* data, DWORD size, DWORD* written) {
        return WriteFile(file, data, size, written, nullptr);
    };
    calls.flushFileBuffers = [](HANDLE file) { return FlushFileBuffers(file); };
    calls.closeHandle = [](HANDLE file) { return CloseHandle(file); };
    // Gives the length without the NUL, or, when the buffer is too small, the size needed with it:
    // 300 for a buffer of 260 means grow and ask again.
    calls.getFinalPathName = [](HANDLE file, wchar_t* path, DWORD size) {
        return GetFinalPathNameByHandleW(file, path, size, FILE_NAME_NORMALIZED);
    };
    // The old file's attributes and security go to the new one where they can.
    calls.replaceFile = [](const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
        return ReplaceFileW(replaced, replacement, backup, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
    };
    calls.moveFile = [](const wchar_t* from, const wchar_t* to, DWORD flags) { return MoveFileExW(from, to, flags); };
    // TRUE makes the copy fail where the target exists, so PutBack cannot overwrite a file that
    // has appeared there meanwhile.
    calls.copyFile = [](const wchar_t* from, const wchar_t* to) { return CopyFileW(from, to, TRUE); };
    calls.deleteFile = [](const wchar_t* path) { return DeleteFileW(path); };
    calls.createDirectory = [](const wchar_t* path) { return CreateDirectoryW(path, nullptr); };
    calls.getFileAttributes = [](const wchar_t* path) { return GetFileAttributesW(path); };
    calls.getFileInformation = [](HANDLE file, BY_HANDLE_FILE_INFORMATION* info) {
        return GetFileInformationByHandle(file, info);
    };
    calls.sleep = [](DWORD milliseconds) { Sleep(milliseconds); };
    return calls;
}

}  // namespace sof2
