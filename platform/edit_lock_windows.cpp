// SPDX-License-Identifier: MIT
#include <windows.h>

#include <algorithm>

#include "platform/edit_lock_windows.h"
#include "platform/error_windows.h"

namespace sof2 {
namespace {

// Long enough for a queue of commands started together, each holding the
// lock for one read and one flushed write.
constexpr DWORD kLongestWait = 10'000;
constexpr DWORD kLongestPause = 50;
// A denial where no lock file stands is the folder's own, unless the lock
// file went between the try and the look: tried again this many times.
constexpr int kDenialsWithoutLockFile = 5;

class LockFile : public EditLock {
public:
    LockFile(HANDLE handle, std::function<BOOL(HANDLE)> close) : handle_(handle), close_(std::move(close)) {}
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile() override { close_(handle_); }

private:
    HANDLE handle_;
    std::function<BOOL(HANDLE)> close_;
};

LockOutcome Outcome(LockOutcome::Status status, DWORD error) {
    LockOutcome out;
    out.status = status;
    out.reason = SystemReason(error);
    return out;
}

// A lock file whose holder has just closed it is "delete pending" for a
// moment, and denies every open, even a look at its attributes.
bool LockFileStands(const Win32FileCalls& calls, const std::wstring& path) {
    if (calls.getFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

}  // namespace

// Opened for nobody else, and gone with its last handle: a killed holder
// leaves nothing behind. The wait is counted in the pauses asked for.
LockOutcome TakeEditLock(const std::filesystem::path& file, const Win32FileCalls& calls) {
    const std::wstring path = file.wstring() + L".lock";
    DWORD waited = 0;
    DWORD pause = 1;
    int denials = 0;
    for (;;) {
        HANDLE handle = calls.createFile(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS,
                                         FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE);
        if (handle != INVALID_HANDLE_VALUE) {
            LockOutcome out;
            out.status = LockOutcome::Status::Taken;
            out.lock = std::make_unique<LockFile>(handle, calls.closeHandle);
            return out;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED && !LockFileStands(calls, path)) {
            if (++denials > kDenialsWithoutLockFile) return Outcome(LockOutcome::Status::Unavailable, error);
            continue;
        }
        const bool held =
            error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
        if (!held) return Outcome(LockOutcome::Status::Unavailable, error);
        if (waited >= kLongestWait) return Outcome(LockOutcome::Status::Busy, error);
        denials = 0;
        calls.sleep(pause);
        waited += pause;
        pause = std::min(pause * 2, kLongestPause);
    }
}

}  // namespace sof2
