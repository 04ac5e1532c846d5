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
    ReplaceOutcome Replace(const std::filesystem::path& path, std::span<const std::string_view>) override {
        ReplaceOutcome out = outcome_;
        out.kind = Inspect(path);
        return out;
    }

private:
    ReplaceOutcome outcome_;
};

}  // namespace sof2::test
