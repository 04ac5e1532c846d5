// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_system.h"
#include "platform/win32_file_calls.h"

namespace sof2 {

// Files as Windows has them. Other programs (virus scanners, indexers,
// cloud sync) open a file for a moment after it changes: each step waits
// such a hold out for about 2 seconds before it gives up.
class WindowsFiles : public FileSystem {
public:
    explicit WindowsFiles(Win32FileCalls calls = SystemWin32FileCalls()) : calls_(std::move(calls)) {}

    PathKind Inspect(const std::filesystem::path& path) override;
    ReadOutcome Read(const std::filesystem::path& path) override;
    ReplaceOutcome Replace(const std::filesystem::path& path, std::span<const std::string_view> parts,
                           const ReplaceOptions& options) override;
    // Also puts back a file that a save cut short left missing, and clears
    // what saves cut short left beside it.
    LockOutcome LockForEdit(const std::filesystem::path& file) override;
    // Folders get the protection of the folder they are made in: the user's
    // own under %LOCALAPPDATA%.
    std::optional<std::string> MakePrivateFolder(const std::filesystem::path& folder) override;
    bool Remove(const std::filesystem::path& path) override;
    // The final path of the file, or of the nearest folder above it that is
    // there, in lower case: "c:\games\..." and "C:\GAMES~1\..." name one file.
    std::filesystem::path IdentityPath(const std::filesystem::path& path) override;

private:
    std::filesystem::path ResolveLink(const std::filesystem::path& path);
    // The final path of what is there, opened as it is (a folder too); none
    // where nothing can be opened.
    std::optional<std::filesystem::path> FinalPath(const std::filesystem::path& path);

    Win32FileCalls calls_;
};

}  // namespace sof2
