#pragma once

#include <filesystem>
#include <string>

namespace sof2 {

// An existing ordinary file: no directory, and on Windows nothing marked
// hidden or system. A read-only file counts.
bool IsOrdinaryFile(const std::filesystem::path& path);

struct ReadOutcome {
    bool ok = false;
    std::string bytes;
    std::string reason;  // the system's words when !ok
};

ReadOutcome ReadWholeFile(const std::filesystem::path& path);

enum class ReplaceStatus { Replaced, ReadOnly, Failed };

struct ReplaceOutcome {
    ReplaceStatus status = ReplaceStatus::Failed;
    std::string reason;  // the system's words when Failed
};

// Puts bytes in place of the file at path, or creates it, in one atomic step:
// a temporary file beside it, flushed to disk, then renamed over it. Through a
// link, the link's target is replaced. On any failure the old file is whole.
ReplaceOutcome ReplaceFileAtomically(const std::filesystem::path& path, const std::string& bytes);

// The path as the user should read it in a message, UTF-8.
std::string DisplayPath(const std::filesystem::path& path);

}  // namespace sof2
