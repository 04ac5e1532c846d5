// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_stamp.h"

namespace sof2 {

// What stands at a path. Only an ordinary file is read or replaced; on
// Windows a file marked hidden or system is not one. FileAsFolder: a part of
// the path that must be a folder is a file ("sof2mp.cfg/"), which is neither
// a file nor a missing one.
enum class PathKind { Missing, Ordinary, Folder, Device, Pipe, Socket, Hidden, System, FileAsFolder, Unknown };

// Links are followed. Unknown when the system cannot tell (no right to look);
// a read or a save then meets the system's own refusal.
PathKind InspectPath(const std::filesystem::path& path);

struct ReadOutcome {
    bool ok = false;
    std::string bytes;
    std::string reason;              // the system's words when !ok
    bool held = false;               // another program kept the file open past the wait
    std::optional<FileStamp> stamp;  // of the file as read, when ok
};

// What an edit read: the file's stamp, or none where there was no file. A
// replace given it writes nothing when the file is no longer so.
struct FileAsRead {
    std::optional<FileStamp> stamp;
};

ReadOutcome ReadWholeFile(const std::filesystem::path& path);

// Why a replace failed, as far as the system tells.
enum class ReplaceStatus {
    Replaced,
    ReadOnly,       // the file is marked read-only
    NotOrdinary,    // something else than an ordinary file is in the way
    FolderRefused,  // the folder takes no new files
    ReadOnlyDisk,
    DiskFull,
    QuotaExceeded,
    Held,      // another program kept the file open past the wait
    Stranded,  // half-way through, neither file could be put back in place
    Changed,   // another program wrote the file since it was read: nothing written
    Failed,    // any other failure
};

struct ReplaceOutcome {
    ReplaceStatus status = ReplaceStatus::Failed;
    std::string reason;                 // the system's words for a failure the system reported
    PathKind kind = PathKind::Missing;  // what stood at the path before
    std::filesystem::path folder;       // where the temporary file went, for FolderRefused
    // Stranded: where the new and the old content now lie.
    std::filesystem::path newAt, oldAt;
};

// Puts the parts, one after the other, in place of the file at path, or
// creates it, in one atomic step: a temporary file beside it, flushed to disk,
// then renamed over it. Through a link, the link's target is replaced.
// Anything but an ordinary file is left alone. With unchangedSince, the file
// is looked at once more just before the rename, and one that changed since
// it was read is left as it is (Changed). On any failure the old file is
// whole and no temporary file is left, but for Stranded, where the system
// refused every move back and the outcome says where both contents lie.
ReplaceOutcome ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::string_view> parts,
                                     const FileAsRead* unchangedSince = nullptr);

inline ReplaceOutcome ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return ReplaceFileAtomically(path, std::span<const std::string_view>(&bytes, 1));
}

// The path as the user should read it in a message, UTF-8.
std::string DisplayPath(const std::filesystem::path& path);

}  // namespace sof2
