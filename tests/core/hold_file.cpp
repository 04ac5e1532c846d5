// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cstdio>
#include <cwchar>

// Holds a file open for the milliseconds given, as a virus scanner or a
// backup tool may: hold_file.exe PATH MILLISECONDS [read]. Shared with no
// one, or with "read" letting others read it beside, though not replace it.
int wmain(int argc, wchar_t** argv) {
    if (argc != 3 && !(argc == 4 && std::wcscmp(argv[3], L"read") == 0)) return 2;
    const DWORD share = argc == 4 ? FILE_SHARE_READ : 0;
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    // Whoever started it may go on from here.
    std::puts("held");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    CloseHandle(file);
    return 0;
}
