// SPDX-License-Identifier: MIT
#include "platform/processes.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <tlhelp32.h>

#include <string>
#include <vector>

#include "platform/handle_windows.h"
#include "text/wide_text.h"

namespace sof2 {

namespace {

// Calls found with the id of every process of the program, until it says
// to stop. The snapshot is taken at once, so a process that ends meanwhile
// is simply in it or not.
template <class Found>
void ForEachProcessOf(std::string_view exeName, Found found) {
    const std::wstring wanted = Utf8ToWide(std::string(exeName));
    const Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.valid()) return;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry))
        if (CompareStringOrdinal(entry.szExeFile, -1, wanted.c_str(), -1, TRUE) == CSTR_EQUAL &&
            !found(entry.th32ProcessID))
            return;
}

}  // namespace

bool IsProgramRunning(std::string_view exeName) {
    bool running = false;
    ForEachProcessOf(exeName, [&](DWORD) {
        running = true;
        return false;
    });
    return running;
}

// Waits on the processes' handles, without looking again and again; a
// process started meanwhile is waited for in the next round.
void WaitForProgramToEnd(std::string_view exeName) {
    for (;;) {
        std::vector<HANDLE> processes;
        bool unopened = false;
        ForEachProcessOf(exeName, [&](DWORD id) {
            if (HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id))
                processes.push_back(process);
            else
                unopened = true;
            return processes.size() < MAXIMUM_WAIT_OBJECTS;
        });
        if (processes.empty() && !unopened) return;
        if (processes.empty())
            Sleep(500);  // one that may not be opened is looked for again
        else
            WaitForMultipleObjects(static_cast<DWORD>(processes.size()), processes.data(), TRUE, INFINITE);
        for (HANDLE process : processes) CloseHandle(process);
    }
}

}  // namespace sof2
