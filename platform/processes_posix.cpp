// SPDX-License-Identifier: MIT
#include "platform/processes.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "text/fold_case.h"

namespace sof2 {
namespace {

namespace fs = std::filesystem;

bool IsProcessFolder(const fs::path& path) {
    const std::string name = path.filename().string();
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

// Empty when the file is gone or may not be read. A process that ends
// while it is read fails the read (ESRCH), which a stream would throw.
std::string ReadSmallFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string bytes;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) bytes.clear();
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

// The last part of a Unix or Windows path.
std::string_view FileNameOf(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

bool SameName(std::string_view name, std::string_view exeName) { return FoldCase(name) == FoldCase(exeName); }

// comm holds at most 15 bytes of the name; a longer one matches by the
// command line.
bool RunsProgram(const fs::path& process, std::string_view exeName) {
    std::string comm = ReadSmallFile(process / "comm");
    if (!comm.empty() && comm.back() == '\n') comm.pop_back();
    if (SameName(comm, exeName)) return true;
    const std::string commandLine = ReadSmallFile(process / "cmdline");
    // Words are NUL-separated; the first is the program.
    return SameName(FileNameOf(commandLine.c_str()), exeName);
}

}  // namespace

bool IsProgramRunning(std::string_view exeName) {
    std::error_code error;
    for (fs::directory_iterator entry("/proc", error), end; !error && entry != end; entry.increment(error))
        if (IsProcessFolder(entry->path()) && RunsProgram(entry->path(), exeName)) return true;
    return false;
}

void WaitForProgramToEnd(std::string_view exeName) {
    while (IsProgramRunning(exeName)) std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

}  // namespace sof2
