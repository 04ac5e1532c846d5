// SPDX-License-Identifier: MIT
#include "platform/cached_reg_file.h"

#include "platform/files.h"

namespace sof2 {

const WineRegistryText& CachedRegFile::Current() {
    std::error_code sizeError, timeError;
    const auto size = std::filesystem::file_size(path_, sizeError);
    const auto modified = std::filesystem::last_write_time(path_, timeError);
    if (sizeError || timeError) {
        stamp_.reset();
        parsed_ = {};
        return parsed_;
    }
    const Stamp stamp{size, modified};
    if (stamp_ == stamp) return parsed_;
    const auto read = ReadWholeFile(path_);
    // An unreadable file is tried again on the next call.
    stamp_ = read.ok ? std::optional(stamp) : std::nullopt;
    parsed_ = read.ok ? ParseWineRegistry(read.bytes) : WineRegistryText{};
    return parsed_;
}

}  // namespace sof2
