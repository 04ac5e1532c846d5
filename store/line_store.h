// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "store/line_buffer.h"

namespace sof2 {

// Each member has a default, so that an outcome names only what it says.
struct LoadOutcome {
    enum class Status { Read, Missing, NotOrdinary, Unreadable, Held };
    Status status = Status::Read;
    PathKind kind = PathKind::Missing;  // what stands at the path
    std::string reason{};               // the system's words when Unreadable or Held
    FileAsRead asRead{};                // what was read, for a replace that must find it unchanged

    // Missing counts as read: it gives no lines.
    bool ok() const { return status == Status::Read || status == Status::Missing; }
};

// Appends the file's lines to buffer; a missing file appends nothing. An
// existing file that cannot be read, or anything but an ordinary file
// (which, taken for missing, the next save would replace), leaves buffer as
// it was, and so does a path whose folder part is a file ("sof2mp.cfg/").
// Held: another program kept the file open past the wait.
LoadOutcome LoadLines(LineBuffer& buffer, const std::filesystem::path& path, FileSystem& files = SystemFiles());

// Replaces the file by the entries, each followed by CR LF. On any failure the
// old file stays whole and the outcome says why.
ReplaceOutcome SaveLines(const LineBuffer& buffer, const std::filesystem::path& path,
                         FileSystem& files = SystemFiles());

}  // namespace sof2
