// SPDX-License-Identifier: MIT
#include "store/line_store.h"

#include <utility>

#include "store/line_join.h"

namespace sof2 {

// Moves lines between a file and a LineBuffer through the FileSystem given: loading checks what
// stands at the path and touches the buffer only once the bytes are read, and saving hands the
// joined parts to one Replace.
LoadOutcome LoadLines(LineBuffer& buffer, const std::filesystem::path& path, FileSystem& files) {
    const PathKind kind = files.Inspect(path);
    if (kind == PathKind::Missing) return {.status = LoadOutcome::Status::Missing, .kind = kind};
    if (kind != PathKind::Ordinary && kind != PathKind::Unknown)
        return {.status = LoadOutcome::Status::NotOrdinary, .kind = kind};
    auto read = files.Read(path);
    if (!read.ok)
        return {.status = read.held ? LoadOutcome::Status::Held : LoadOutcome::Status::Unreadable,
                .kind = kind,
                .reason = read.reason};
    buffer.AppendText(std::move(read.bytes));
    return {.status = LoadOutcome::Status::Read, .kind = kind, .asRead = {.stamp = read.stamp}};
}

ReplaceOutcome SaveLines(const LineBuffer& buffer, const std::filesystem::path& path, FileSystem& files) {
    // Declared out here so that text joined into it outlives the Replace call that writes it.
    std::string made;
    return files.Replace(path, JoinedLineParts(buffer, made), {});
}

}  // namespace sof2
