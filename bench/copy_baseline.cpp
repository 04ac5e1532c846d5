// SPDX-License-Identifier: MIT
#include "copy_baseline.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace sof2::bench {
namespace {

bool ReadAll(const std::filesystem::path& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    // The size is taken once; bytes added to the file after this are not read.
    bytes.resize(ok ? static_cast<std::size_t>(st.st_size) : 0);
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        // A read of 0 bytes here means the file ended before its stated size, and fails like an
        // error does. An empty file skips the loop and succeeds.
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ok;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered, so each round goes on from where the last one
        // ended.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool CopyThroughTemporary(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::string bytes;
    if (!ReadAll(from, bytes)) return false;
    std::string temp = to.string();
    // mkstemp overwrites the six X in place, so temp then holds the real name for rename and
    // unlink.
    temp += ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // Flushed before the rename, so that the target's name is not given to bytes that have yet to
    // reach the disk.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is closed even after a failed write; the rename is
    // tried only when everything before it succeeded.
    if (::close(fd) != 0 || !written || ::rename(temp.c_str(), to.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename changes the folder, which needs a flush of its own. A failure from here on
    // returns false with the target already replaced.
    const int folder = ::open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

}  // namespace sof2::bench
