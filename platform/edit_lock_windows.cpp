// SPDX-License-Identifier: MIT
#include <windows.h>

#include <algorithm>

#include "platform/edit_lock.h"
#include "platform/windows_error.h"
#include "platform/windows_handle.h"

namespace sof2 {
namespace {

// Long enough for a queue of commands started together, each holding the
// lock for one read and one flushed write.
constexpr ULONGLONG kLongestWait = 10'000;
constexpr DWORD kLongestPause = 50;
// A lock file that its holder has just closed is "delete pending" for a
// moment, and opening it is denied; a denial that lasts is the folder's own.
constexpr int kDenialsWaited = 5;

class LockFile : public EditLock {
public:
    explicit LockFile(HANDLE handle) : handle_(handle) {}

private:
    Handle handle_;
};

LockOutcome Outcome(LockOutcome::Status status, DWORD error) {
    LockOutcome out;
    out.status = status;
    out.reason = SystemReason(error);
    return out;
}

}  // namespace

// Opened for nobody else, and gone with its last handle: a killed holder
// leaves nothing behind.
LockOutcome TakeEditLock(const std::filesystem::path& file) {
    const std::wstring path = file.wstring() + L".lock";
    const ULONGLONG deadline = GetTickCount64() + kLongestWait;
    DWORD pause = 1;
    int denials = 0;
    for (;;) {
        HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            LockOutcome out;
            out.status = LockOutcome::Status::Taken;
            out.lock = std::make_unique<LockFile>(handle);
            return out;
        }
        const DWORD error = GetLastError();
        const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
                          (error == ERROR_ACCESS_DENIED && ++denials <= kDenialsWaited);
        if (!held) return Outcome(LockOutcome::Status::Unavailable, error);
        if (GetTickCount64() >= deadline) return Outcome(LockOutcome::Status::Busy, error);
        Sleep(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
}

}  // namespace sof2
