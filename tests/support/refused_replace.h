// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <utility>

#include "platform/file_system.h"

namespace sof2::test {

// The system's files, except that every replace ends as given and writes
// nothing: a folder or a disk that refuses, without root, chattr or a mount.
class RefusedReplace : public FileSystem {
public:
    explicit RefusedReplace(ReplaceOutcome outcome) : outcome_(std::move(outcome)) {}

    PathKind Inspect(const std::filesystem::path& path) override { return SystemFiles().Inspect(path); }
    ReadOutcome Read(const std::filesystem::path& path) override { return SystemFiles().Read(path); }
    ReplaceOutcome Replace(const std::filesystem::path& path, std::span<const std::string_view>,
                           const ReplaceOptions&) override {
        ReplaceOutcome out = outcome_;
        out.kind = Inspect(path);
        return out;
    }
    LockOutcome LockForEdit(const std::filesystem::path& file) override { return SystemFiles().LockForEdit(file); }
    std::optional<std::string> MakePrivateFolder(const std::filesystem::path& folder) override {
        return SystemFiles().MakePrivateFolder(folder);
    }
    bool Remove(const std::filesystem::path& path) override { return SystemFiles().Remove(path); }
    std::filesystem::path IdentityPath(const std::filesystem::path& path) override {
        return SystemFiles().IdentityPath(path);
    }

private:
    ReplaceOutcome outcome_;
};

}  // namespace sof2::test
