// SPDX-License-Identifier: MIT
#include "platform/file_stamp_posix.h"
#include "platform/files.h"
#include "platform/resolved_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstring>

#include <algorithm>
#include <system_error>
#include <vector>

namespace sof2 {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// The cause of a failed write, as far as the error tells; creating the
// temporary file is where a folder shows that it refuses new files.
ReplaceOutcome Failure(int error, bool creating, PathKind kind, const std::filesystem::path& folder) {
    ReplaceOutcome out{.status = ReplaceStatus::Failed, .reason = Reason(error), .kind = kind, .folder = folder};
    if (creating && (error == EACCES || error == EPERM)) out.status = ReplaceStatus::FolderRefused;
    if (error == EROFS) out.status = ReplaceStatus::ReadOnlyDisk;
    if (error == ENOSPC) out.status = ReplaceStatus::DiskFull;
    if (error == EDQUOT) out.status = ReplaceStatus::QuotaExceeded;
    return out;
}

// Every part, as few calls as the system allows; a call may write less
// than asked, and the next goes on from there.
bool WriteAll(int fd, std::span<const std::string_view> parts) {
    std::vector<iovec> left;
    left.reserve(parts.size());
    for (const auto part : parts)
        if (!part.empty()) left.push_back({const_cast<char*>(part.data()), part.size()});
    std::size_t first = 0;
    while (first < left.size()) {
        const auto count = static_cast<int>(std::min<std::size_t>(left.size() - first, IOV_MAX));
        const ssize_t n = ::writev(fd, left.data() + first, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        auto written = static_cast<std::size_t>(n);
        for (; first < left.size() && written >= left[first].iov_len; ++first) written -= left[first].iov_len;
        if (written > 0) {
            left[first].iov_base = static_cast<char*>(left[first].iov_base) + written;
            left[first].iov_len -= written;
        }
    }
    return true;
}

// A new file gets the permissions any other program would give it.
mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Our temporary files are named after the target with a tag no other program
// uses, so that a save never mistakes someone else's file for its own.
std::string TempPrefix(const std::filesystem::path& target) {
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += ".sof2name-";
    return prefix;
}

bool IsOurTempName(const std::string& name, const std::string& prefix) {
    constexpr std::size_t kUniquePart = 6;  // what mkstemp fills in
    return name.size() == prefix.size() + kUniquePart && name.starts_with(prefix);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A save holds a lock on its temporary file until the rename. One that nobody
// holds was left by a save that was killed, and goes.
void RemoveStaleTemps(const std::filesystem::path& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsOurTempName(name, prefix)) continue;
        const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named))
            ::unlinkat(dirFd, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Creates and locks a fresh temporary file; temp receives its name. A clean-up
// by another save may remove the name between the two steps: then try again.
int CreateLockedTemp(const std::filesystem::path& folder, const std::string& prefix, std::string& temp) {
    for (;;) {
        temp = (folder / (prefix + "XXXXXX")).string();
        const int fd = ::mkstemp(temp.data());
        if (fd < 0) return fd;
        // Without lock support nobody can take the file for stale either.
        if (::flock(fd, LOCK_EX) != 0) return fd;
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && ::stat(temp.c_str(), &named) == 0 && SameFile(held, named)) return fd;
        ::close(fd);
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

PathKind InspectPath(const std::filesystem::path& path) {
    if (path.empty()) return PathKind::Missing;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return ::lstat(path.c_str(), &st) == 0 ? PathKind::BrokenLink : PathKind::Missing;
        return errno == ENOTDIR ? PathKind::FileAsFolder : PathKind::Unknown;
    }
    if (S_ISREG(st.st_mode)) return PathKind::Ordinary;
    if (S_ISDIR(st.st_mode)) return PathKind::Folder;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return PathKind::Device;
    if (S_ISFIFO(st.st_mode)) return PathKind::Pipe;
    if (S_ISSOCK(st.st_mode)) return PathKind::Socket;
    return PathKind::Unknown;
}

ReadOutcome ReadWholeFile(const std::filesystem::path& path) {
    ReadOutcome out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        out.reason = Reason(errno);
        return out;
    }
    // Read straight into a block sized once for what the file holds now; a
    // file that grows meanwhile is still read whole.
    struct stat st {};
    const bool stamped = ::fstat(fd, &st) == 0;
    if (stamped && st.st_size > 0) out.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    char more[1 << 16];
    for (;;) {
        const bool full = done == out.bytes.size();
        const ssize_t n =
            full ? ::read(fd, more, sizeof more) : ::read(fd, out.bytes.data() + done, out.bytes.size() - done);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            out.reason = Reason(errno);
            ::close(fd);
            out.bytes.clear();
            return out;
        }
        if (full) out.bytes.append(more, static_cast<std::size_t>(n));
        done += static_cast<std::size_t>(n);
    }
    // Stamped after the read: a write that ended during it shows as a change.
    if (stamped && ::fstat(fd, &st) == 0) out.stamp = StampFromStat(st);
    ::close(fd);
    out.bytes.resize(done);
    out.ok = true;
    return out;
}

std::optional<std::filesystem::path> LinkTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return std::nullopt;
    // As the system follows links, up to its own limit of hops.
    auto at = path;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(at, error); ++hops) {
        const auto next = std::filesystem::read_symlink(at, error);
        if (error) break;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return NormalPath(at);
}

std::optional<std::string> MakePrivateFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;
    struct stat st {};
    for (auto at = NormalPath(folder); !at.empty(); at = at.parent_path()) {
        if (::stat(at.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return Reason(ENOTDIR);
            break;
        }
        if (errno != ENOENT) return Reason(errno);
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto made = missing.rbegin(); made != missing.rend(); ++made)
        if (::mkdir(made->c_str(), 0700) != 0 && errno != EEXIST) return Reason(errno);
    // A folder made before, by an older version or by hand, is made private too.
    if (::stat(folder.c_str(), &st) != 0) return Reason(errno);
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), st.st_mode & 0700) != 0) return Reason(errno);
    return std::nullopt;
}

bool RemoveFile(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

std::filesystem::path IdentityPath(const std::filesystem::path& path) { return ResolvedPath(path); }

ReplaceOutcome ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::string_view> parts,
                                     const ReplaceOptions& options) {
    // "sof2mp.cfg/" names no file; cleaned up, it would name the one beside.
    // A new file in place of a broken link would leave the file it led to
    // behind for good.
    if (const PathKind at = InspectPath(path); at == PathKind::FileAsFolder || at == PathKind::BrokenLink)
        return {.status = ReplaceStatus::NotOrdinary, .kind = at};
    // Through a link, the rename replaces the file it leads to.
    const auto target = ResolvedPath(path);
    const PathKind kind = InspectPath(target);
    // A rename would put a file in place of a folder's name or a device's.
    if (kind != PathKind::Missing && kind != PathKind::Ordinary && kind != PathKind::Unknown)
        return {.status = ReplaceStatus::NotOrdinary, .kind = kind};
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // No write bit at all is the read-only mark; it binds root too.
    if (exists && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return {.status = ReplaceStatus::ReadOnly, .kind = kind};

    const auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const std::string prefix = TempPrefix(target);
    RemoveStaleTemps(folder, prefix);
    std::string temp;
    const int fd = CreateLockedTemp(folder, prefix, temp);
    if (fd < 0) return Failure(errno, true, kind, folder);
    // Unlinked while still ours: no clean-up elsewhere can meet it half-gone.
    const auto fail = [&](int error) {
        ::unlink(temp.c_str());
        ::close(fd);
        return Failure(error, false, kind, folder);
    };
    const mode_t mode = options.ownerOnly ? 0600 : exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (::fchmod(fd, mode) != 0) return fail(errno);
    if (exists && !options.ownerOnly && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Keep the owner where we may; a player's file stays theirs.
        (void)!::fchown(fd, old.st_uid, old.st_gid);
    }
    if (!WriteAll(fd, parts)) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    // Looked at as late as can be: the game writes the file without our lock.
    if (options.unchangedSince && StampOf(target) != options.unchangedSince->stamp) {
        ::unlink(temp.c_str());
        ::close(fd);
        return {.status = ReplaceStatus::Changed, .kind = kind};
    }
    // The file stays open, and so locked, until it has its final name.
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    ::close(fd);
    SyncFolder(folder);
    return {.status = ReplaceStatus::Replaced, .kind = kind};
}

std::string DisplayPath(const std::filesystem::path& path) { return path.string(); }

}  // namespace sof2
