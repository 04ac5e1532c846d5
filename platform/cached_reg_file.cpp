// SPDX-License-Identifier: MIT
#include "platform/cached_reg_file.h"

#include "platform/files.h"

namespace sof2 {

const WineRegistryText& CachedRegFile::Current() {
    const auto stamp = StampOf(path_);
    if (!stamp) {
        stamp_.reset();
        parsed_ = {};
        return parsed_;
    }
    if (stamp_ == stamp) return parsed_;
    const auto read = ReadWholeFile(path_);
    // An unreadable file is tried again on the next call.
    stamp_ = read.ok ? stamp : std::nullopt;
    if (!read.ok)
        parsed_ = {};
    else
        parsed_ = kept_ ? ParseWineRegistry(read.bytes, *kept_) : ParseWineRegistry(read.bytes);
    return parsed_;
}

}  // namespace sof2
