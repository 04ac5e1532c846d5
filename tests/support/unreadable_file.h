// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#ifdef _WIN32
#include <windows.h>

#include "support/temp_folder.h"
#else
#include <system_error>
#endif

namespace sof2::test {

// An ordinary file at path that exists but cannot be read, even by root:
// off Windows a link to /proc/self/mem, on Windows a file another program
// holds open, shared with no one.
class UnreadableFile {
public:
#ifdef _WIN32
    explicit UnreadableFile(const std::filesystem::path& path) {
        WriteBytes(path, kContent);
        handle_ = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    ~UnreadableFile() { CloseHandle(handle_); }

    // Still the file it was.
    bool Untouched() const {
        char bytes[sizeof kContent] = {};
        DWORD read = 0;
        SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
        return ReadFile(handle_, bytes, sizeof bytes, &read, nullptr) && std::string(bytes, read) == kContent;
    }

private:
    static constexpr char kContent[] = "held\r\n";
    HANDLE handle_;
#else
    explicit UnreadableFile(const std::filesystem::path& path) : path_(path) {
        std::filesystem::create_symlink("/proc/self/mem", path);
    }

    bool Untouched() const {
        std::error_code ec;
        return std::filesystem::read_symlink(path_, ec) == "/proc/self/mem";
    }

private:
    std::filesystem::path path_;
#endif
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
};

}  // namespace sof2::test
