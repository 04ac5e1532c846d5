// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/edit_lock.h"
#include "platform/elevation.h"
#include "platform/files.h"

namespace sof2 {

// The files the store reads and replaces: the system's own, or a fake in
// tests that makes any step fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual PathKind Inspect(const std::filesystem::path& path) = 0;
    virtual ReadOutcome Read(const std::filesystem::path& path) = 0;
    // As ReplaceFileAtomically.
    virtual ReplaceOutcome Replace(const std::filesystem::path& path, std::span<const std::string_view> parts,
                                   const ReplaceOptions& options) = 0;
    // As MakePrivateFolder, RemoveFile and IdentityPath.
    virtual std::optional<std::string> MakePrivateFolder(const std::filesystem::path& folder) = 0;
    virtual bool Remove(const std::filesystem::path& path) = 0;
    virtual std::filesystem::path IdentityPath(const std::filesystem::path& path) = 0;
    // Takes the edit lock of the file, a lock file beside it, waiting for
    // another of our programs for a while; then puts back a file that a save
    // cut short left missing, before anything reads it.
    virtual LockOutcome LockForEdit(const std::filesystem::path& file) = 0;
};

// The system's files: InspectPath, ReadWholeFile, ReplaceFileAtomically and the rest.
FileSystem& SystemFiles();

// What the file operations reach the disk through: the files, and the start
// as administrator that a folder refusing new files may offer.
struct FileAccess {
    FileSystem& files;
    Elevation& elevation;
};

inline FileAccess SystemFileAccess() { return {SystemFiles(), SystemElevation()}; }

}  // namespace sof2
