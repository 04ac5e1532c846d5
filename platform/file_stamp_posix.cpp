// SPDX-License-Identifier: MIT
#include "platform/file_stamp_posix.h"

namespace sof2 {

// Builds stamps from stat data, so that one taken by path and one taken from an open file compare
// field by field.
FileStamp StampFromStat(const struct stat& info) {
    return FileStamp{static_cast<std::uintmax_t>(info.st_dev), static_cast<std::uintmax_t>(info.st_ino),
                     static_cast<std::uintmax_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
                     static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    struct stat info {};
    // Any failure gives none, a refused look as well as a missing file.
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return StampFromStat(info);
}

}  // namespace sof2
