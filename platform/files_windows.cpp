// SPDX-License-Identifier: MIT
// The files of files.h on Windows: WindowsFiles does the work.
#include "platform/files.h"

#include <system_error>

#include "platform/file_system.h"
#include "text/wide_text.h"

namespace sof2 {

// Hands the file operations to the one object that SystemFiles() returns, passing arguments and
// results through unchanged; only following a link and turning a path into display text are worked
// out here.
std::optional<std::string> MakePrivateFolder(const std::filesystem::path& folder) {
    return SystemFiles().MakePrivateFolder(folder);
}

bool RemoveFile(const std::filesystem::path& path) { return SystemFiles().Remove(path); }

std::filesystem::path IdentityPath(const std::filesystem::path& path) { return SystemFiles().IdentityPath(path); }

std::optional<std::filesystem::path> LinkTarget(const std::filesystem::path& path) {
    std::error_code error;
    // A path that can't be examined counts as no link, since the error overload returns false
    // instead of throwing.
    if (!std::filesystem::is_symlink(path, error)) return std::nullopt;
    auto target = std::filesystem::read_symlink(path, error);
    if (error) return std::nullopt;
    // One hop only, so the result may itself be a link. A relative target counts from the link's
    // folder: C:\a\x.cfg leading to b\y.cfg gives C:\a\b\y.cfg.
    return target.is_absolute() ? target : path.parent_path() / target;
}

PathKind InspectPath(const std::filesystem::path& path) { return SystemFiles().Inspect(path); }

ReadOutcome ReadWholeFile(const std::filesystem::path& path) { return SystemFiles().Read(path); }

ReplaceOutcome ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::string_view> parts,
                                     const ReplaceOptions& options) {
    return SystemFiles().Replace(path, parts, options);
}

// Goes by way of wide text because string() would convert to the narrow code page, which can't
// hold every name.
std::string DisplayPath(const std::filesystem::path& path) { return WideToUtf8(path.wstring()); }

}  // namespace sof2
