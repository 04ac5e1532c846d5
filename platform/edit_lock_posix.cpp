// SPDX-License-Identifier: MIT
#include "platform/edit_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/resolved_path.h"

namespace sof2 {
namespace {

// Long enough for a queue of commands started together, each holding the
// lock for one read and one flushed write.
constexpr auto kLongestWait = std::chrono::seconds(10);
constexpr auto kLongestPause = std::chrono::milliseconds(50);

// The lock file goes while still locked, so that the next taker never locks
// a name that is about to vanish; a taker that locked the old file sees that
// its name now leads elsewhere, and tries again.
class LockFile : public EditLock {
public:
    LockFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile() override {
        ::unlink(path_.c_str());
        ::close(fd_);
    }

private:
    int fd_;
    std::string path_;
};

bool StillNamed(int fd, const std::string& path) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

LockOutcome Outcome(LockOutcome::Status status, int error) {
    LockOutcome out;
    out.status = status;
    out.reason = std::strerror(error);
    return out;
}

}  // namespace

LockOutcome TakeEditLock(const std::filesystem::path& file, FlockCall lock) {
    if (!lock) lock = ::flock;
    // Every path to one file, links and all, meets at the same lock.
    const std::string path = ResolvedPath(file).string() + ".lock";
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) return Outcome(LockOutcome::Status::Unavailable, errno);
        if (lock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (StillNamed(fd, path)) {
                LockOutcome out;
                out.status = LockOutcome::Status::Taken;
                out.lock = std::make_unique<LockFile>(fd, path);
                return out;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        // Where nothing can be locked, nobody holds the file: it goes.
        if (error == ENOLCK || error == EOPNOTSUPP || error == EINVAL) {
            ::unlink(path.c_str());
            ::close(fd);
            return Outcome(LockOutcome::Status::Unsupported, error);
        }
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR) return Outcome(LockOutcome::Status::Unavailable, error);
        if (std::chrono::steady_clock::now() >= deadline) return Outcome(LockOutcome::Status::Busy, error);
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
}

}  // namespace sof2
