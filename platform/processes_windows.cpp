// SPDX-License-Identifier: MIT
#include "platform/processes.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <tlhelp32.h>

#include <string>

#include "platform/windows_handle.h"
#include "text/wide_text.h"

namespace sof2 {

// The snapshot is taken at once, so a process that ends meanwhile is simply
// in it or not.
bool IsProgramRunning(std::string_view exeName) {
    const std::wstring wanted = Utf8ToWide(std::string(exeName));
    const Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.valid()) return false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry))
        if (CompareStringOrdinal(entry.szExeFile, -1, wanted.c_str(), -1, TRUE) == CSTR_EQUAL) return true;
    return false;
}

}  // namespace sof2
