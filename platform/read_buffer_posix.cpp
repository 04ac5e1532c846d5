// SPDX-License-Identifier: MIT
#include "platform/read_buffer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sof2 {
namespace {

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

// Grows to at least size, keeping the first kept bytes; new room is left as
// it comes from the heap, since a read fills it before anything looks at it.
void ReadBuffer::Reserve(std::size_t size, std::size_t kept) {
    if (size <= capacity_) return;
    const std::size_t capacity = std::max(size, capacity_ * 2);
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (kept > 0) std::memcpy(grown.get(), block_.get(), kept);
    block_ = std::move(grown);
    capacity_ = capacity;
}

std::optional<std::string_view> ReadBuffer::Read(const std::filesystem::path& path, const Seen& seen) {
    const OpenFile file(path);
    if (file.fd() < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Room for the file as it is now and one more read, which tells its end;
    // a file that grows meanwhile is still read whole.
    std::size_t done = 0;
    Reserve(static_cast<std::size_t>(st.st_size) + kReadSize, 0);
    for (;;) {
        Reserve(done + kReadSize, done);
        const ssize_t n = ::read(file.fd(), block_.get() + done, kReadSize);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        const std::size_t from = done;
        done += static_cast<std::size_t>(n);
        if (seen) seen(std::string_view(block_.get(), done), from);
    }
    return std::string_view(block_.get(), done);
}

}  // namespace sof2
