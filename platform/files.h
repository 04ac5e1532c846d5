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
// a file nor a missing one. BrokenLink: a link whose target is missing (a
// file on a disk taken out), which a new file must not replace.
enum class PathKind {
    Missing,
    Ordinary,
    Folder,
    Device,
    Pipe,
    Socket,
    Hidden,
    System,
    FileAsFolder,
    BrokenLink,
    Unknown
};

// Links are followed. Unknown when the system cannot tell (no right to look);
// a read or a save then meets the system's own refusal.
PathKind InspectPath(const std::filesystem::path& path);

// Each member of an outcome has a default, so that an outcome names only
// what it says.
struct ReadOutcome {
    bool ok = false;
    std::string bytes{};
    std::string reason{};              // the system's words when !ok
    bool held = false;                 // another program kept the file open past the wait
    std::optional<FileStamp> stamp{};  // of the file as read, when ok
};

// What an edit read: the file's stamp, or none where there was no file. A
// replace given it writes nothing when the file is no longer so.
struct FileAsRead {
    std::optional<FileStamp> stamp;
};

ReadOutcome ReadWholeFile(const std::filesystem::path& path);

// Where the link at path leads in the end, as far as the links go; none for
// a path that is no link.
std::optional<std::filesystem::path> LinkTarget(const std::filesystem::path& path);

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
    std::string reason{};               // the system's words for a failure the system reported
    PathKind kind = PathKind::Missing;  // what stood at the path before
    std::filesystem::path folder{};     // where the temporary file went, for FolderRefused
    // Stranded: where the new and the old content now lie.
    std::filesystem::path newAt{}, oldAt{};
};

struct ReplaceOptions {
    // The file is looked at once more just before the rename, and one that
    // changed since it was read is left as it is (Changed).
    const FileAsRead* unchangedSince = nullptr;
    // The new file is the user's alone (0600 on Linux), whatever the old one
    // was: the program's own copy of a file that may hold a password. On
    // Windows it takes what its folder gives, as every file does.
    bool ownerOnly = false;
};

// Puts the parts, one after the other, in place of the file at path, or
// creates it, in one atomic step: a temporary file beside it, flushed to disk,
// then renamed over it. Through a link, the link's target is replaced; a
// link whose target is missing is not (NotOrdinary). Anything but an
// ordinary file is left alone. On any failure the old file is whole and no
// temporary file is left, but for Stranded, where the system refused every
// move back and the outcome says where both contents lie.
ReplaceOutcome ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::string_view> parts,
                                     const ReplaceOptions& options = {});

inline ReplaceOutcome ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return ReplaceFileAtomically(path, std::span<const std::string_view>(&bytes, 1));
}

// Makes the folder, and those above it that are missing; those made, and
// the folder itself, are the user's alone (0700) on Linux, and on Windows
// get what their parent gives. None once it is there, else the system's
// reason.
std::optional<std::string> MakePrivateFolder(const std::filesystem::path& folder);

// Removes a file; false where it is still there.
bool RemoveFile(const std::filesystem::path& path);

// The path text that names a file whatever path led to it, for keeping
// things of the file's own: links resolved; on Windows also 8.3 names and
// junctions, in one letter case. A file that is missing is named by what
// the nearest folder above it is so named, and the rest as written.
std::filesystem::path IdentityPath(const std::filesystem::path& path);

// The path as the user should read it in a message, UTF-8.
std::string DisplayPath(const std::filesystem::path& path);

}  // namespace sof2
