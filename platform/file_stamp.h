// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace sof2 {

// What tells that a file or folder changed: adding or removing an entry
// changes a folder's modification time, a write changes a file's, and a
// replace changes the inode. One stat call.
struct FileStamp {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// Links are followed; none when nothing can be found there.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

}  // namespace sof2
