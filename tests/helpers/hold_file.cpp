// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

// Holds a file open for the milliseconds given, as a virus scanner or a
// backup tool may: hold_file.exe PATH MILLISECONDS [read [LINE]]. Shared
// with no one, or with "read" letting others read it beside, though not
// replace it; with a LINE (UTF-8), it adds that line at the end before it
// lets go, as the game writes the file while it holds it.
int wmain(int argc, wchar_t** argv) {
    if (argc < 3 || argc > 5 || (argc > 3 && std::wcscmp(argv[3], L"read") != 0)) return 2;
    const DWORD share = argc > 3 ? FILE_SHARE_READ : 0;
    // Whoever waits for the hold looks at the file meanwhile, for a moment.
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int tries = 0; tries < 1000 && file == INVALID_HANDLE_VALUE; ++tries) {
        file = CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_SHARING_VIOLATION) return 1;
        if (file == INVALID_HANDLE_VALUE) Sleep(5);
    }
    if (file == INVALID_HANDLE_VALUE) return 1;
    // Whoever started it may go on from here.
    std::puts("held");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    if (argc == 5) {
        char line[1024];
        const int length = WideCharToMultiByte(CP_UTF8, 0, argv[4], -1, line, sizeof line - 2, nullptr, nullptr);
        if (length == 0) return 1;
        std::strcat(line, "\r\n");
        DWORD written = 0;
        SetFilePointer(file, 0, nullptr, FILE_END);
        if (!WriteFile(file, line, static_cast<DWORD>(std::strlen(line)), &written, nullptr)) return 1;
    }
    CloseHandle(file);
    return 0;
}
