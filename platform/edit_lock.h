// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace sof2 {

// Held while one of our own programs edits a file: the windows and any
// number of commands wait for each other. The system drops it when the
// process ends, so a killed edit never blocks the next.
class EditLock {
public:
    virtual ~EditLock() = default;
};

struct LockOutcome {
    enum class Status {
        Taken,
        Busy,         // another of our programs kept it past the wait
        Unavailable,  // it cannot be had here (a folder that takes no new files): the edit goes on without
        Unsupported,  // the file system locks nothing (some network and FUSE ones): the edit goes on, and says so
        NotRestored,  // taken, but the file a save cut short left missing could not be put back: the edit stops
    };
    Status status = Status::Unavailable;
    std::unique_ptr<EditLock> lock;
    std::string reason;  // the system's words, when not Taken
    // A save cut short (Windows) left no file; it was put back from here
    // (for NotRestored: it still lies here), with the save's new content when
    // restoredNew, else with the old.
    std::filesystem::path restoredFrom;
    bool restoredNew = false;
};

// The system's edit lock: a lock file beside the file, "<file>.lock", that
// lives while it is held (on Linux an flock, on Windows a file opened for no
// one else and deleted when closed). Linux's, through lock, the system's
// flock unless a test gives its own; a lock file that cannot be locked is
// not left behind. On Windows the lock is taken by WindowsFiles::LockForEdit,
// through calls that a test can script.
using FlockCall = int (*)(int fd, int operation);
LockOutcome TakeEditLock(const std::filesystem::path& file, FlockCall lock = nullptr);

}  // namespace sof2
