// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cstdio>
#include <cwchar>

// Holds a file open, shared with no one, for the milliseconds given, as a
// virus scanner or a backup tool may: hold_file.exe PATH MILLISECONDS.
int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const HANDLE file =
        CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    // Whoever started it may go on from here.
    std::puts("held");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    CloseHandle(file);
    return 0;
}
