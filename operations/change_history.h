// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace sof2 {

// One change the history lists: its number (counted up for each config
// file, never reused), when it was made (seconds since 1970, UTC), and what
// it was in words (UTF-8). The file as it was before it can be put back.
struct HistoryEntry {
    std::uint64_t number = 0;
    std::int64_t time = 0;
    std::string words;
    bool operator==(const HistoryEntry&) const = default;
};

inline constexpr std::size_t kHistoryLength = 30;
inline constexpr char kChangedByTheGame[] = "changed by the game";

// What an edit's start kept, for its end to list.
struct HistoryDraft {
    std::filesystem::path folder;
    std::uint64_t number = 0;
    std::optional<HistoryEntry> gameChange;  // the game wrote the file since our last change
};

// The last versions of each config file, kept in the program's own folder
// (one folder per file, named after its resolved path) before every write,
// so that any change can be undone. Where the file is not as we last left
// it, the game (or another program) changed it meanwhile: that is a change
// of its own, listed as such, and our last version is kept for it. The
// versions are the files' bytes exactly; at most kHistoryLength are kept.
// A history that cannot be written loses its entry, never the edit.
class ChangeHistory {
public:
    using Clock = std::function<std::int64_t()>;

    // Files go through files; folders are made on the system's disk.
    ChangeHistory(FileSystem& files, std::filesystem::path root, Clock now);

    // Newest first.
    std::vector<HistoryEntry> Entries(const std::filesystem::path& configFile);
    // The file's bytes before the change numbered so; none where it is gone.
    std::optional<std::string> VersionBefore(const std::filesystem::path& configFile, std::uint64_t number);

    // The edit step's part. Before the write: keeps the file as read, whose
    // last write was at readModified.
    std::optional<HistoryDraft> Begin(const std::filesystem::path& configFile, const std::string& before,
                                      std::int64_t readModified);
    // Once the write is done: lists the change and keeps what was written.
    void Finish(const HistoryDraft& draft, const std::string& words, std::span<const std::string_view> written);

private:
    std::filesystem::path FolderOf(const std::filesystem::path& configFile) const;
    std::vector<HistoryEntry> Read(const std::filesystem::path& folder);
    bool Write(const std::filesystem::path& path, const std::string& bytes);

    FileSystem& files_;
    std::filesystem::path root_;
    Clock now_;
};

// The history in the program's own folder (OwnStateFolder), with the
// system's clock; none where no such folder can be named.
std::optional<ChangeHistory> SystemHistory(FileSystem& files);

}  // namespace sof2
