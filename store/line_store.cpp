// SPDX-License-Identifier: MIT
#include "store/line_store.h"

#include <utility>

#include "store/line_split.h"

namespace sof2 {

bool FileExists(const std::filesystem::path& path) { return IsOrdinaryFile(path); }

LoadOutcome LoadLines(LineBuffer& buffer, const std::filesystem::path& path) {
    const PathKind kind = InspectPath(path);
    if (kind == PathKind::Missing) return {LoadOutcome::Status::Missing, kind, {}};
    if (kind != PathKind::Ordinary && kind != PathKind::Unknown) return {LoadOutcome::Status::NotOrdinary, kind, {}};
    auto read = ReadWholeFile(path);
    if (!read.ok) return {LoadOutcome::Status::Unreadable, kind, read.reason};
    buffer.AppendText(std::move(read.bytes));
    return {LoadOutcome::Status::Read, kind, {}};
}

ReplaceOutcome SaveLines(const LineBuffer& buffer, const std::filesystem::path& path) {
    std::string made;
    return ReplaceFileAtomically(path, CrLfParts(buffer, made));
}

}  // namespace sof2
