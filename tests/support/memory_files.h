// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace sof2::test {

// Files in memory. A read or a replace can be made to end as the system's
// would, with its outcome as given; a refused replace changes nothing.
class MemoryFiles : public FileSystem {
public:
    std::map<std::filesystem::path, std::string> files;
    std::optional<ReadOutcome> readEnds;
    std::optional<ReplaceOutcome> replaceEnds;

    PathKind Inspect(const std::filesystem::path& path) override {
        return files.contains(path) ? PathKind::Ordinary : PathKind::Missing;
    }
    ReadOutcome Read(const std::filesystem::path& path) override {
        if (readEnds) return *readEnds;
        const auto file = files.find(path);
        if (file == files.end()) return {false, {}, "The system cannot find the file specified.", false};
        return {true, file->second, {}, false};
    }
    ReplaceOutcome Replace(const std::filesystem::path& path, std::span<const std::string_view> parts) override {
        ReplaceOutcome out{ReplaceStatus::Replaced, {}, Inspect(path), {}, {}, {}};
        if (replaceEnds) {
            out = *replaceEnds;
            out.kind = Inspect(path);
            return out;
        }
        std::string& bytes = files[path];
        bytes.clear();
        for (const auto part : parts) bytes += part;
        return out;
    }
};

// Records the offer of a start as administrator.
class FakeElevation : public Elevation {
public:
    bool possible = true;
    int restarts = 0;

    bool Possible() override { return possible; }
    bool Restart() override {
        ++restarts;
        return true;
    }
};

}  // namespace sof2::test
