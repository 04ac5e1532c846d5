// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "operations/waiting_store.h"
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

// What the file held once our last change was written: enough to tell
// whether anyone wrote it since without reading a copy back; and the
// version that holds it, where one does.
struct WrittenFile {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    std::optional<std::uint64_t> version;
    bool operator==(const WrittenFile&) const = default;
};

// What an edit's start kept, for its end to list.
struct HistoryDraft {
    std::filesystem::path folder;
    std::vector<HistoryEntry> listed;  // as the start read them, oldest first
    std::uint64_t number = 0;
    std::optional<HistoryEntry> gameChange;  // the game wrote the file since our last change
    WrittenFile written;                     // what this change writes, kept as the next change's version
};

// The last versions of each config file, kept in the program's own folder
// (one folder per file, named after the path that names the file whatever
// path led to it), so that any change can be undone. Each version is the
// file's bytes exactly, kept once: what a change writes is kept as the
// version before the next. Where the file is not as our last change left
// it, the game (or another program) changed it meanwhile: that is a change
// of its own, listed as such. At most kHistoryLength are kept. The folders
// and files are the user's alone: the file may hold a password.
class ChangeHistory {
public:
    using Clock = std::function<std::int64_t()>;

    // ownFolder is the program's own folder; the history lies in its
    // "history" folder.
    ChangeHistory(FileSystem& files, std::filesystem::path ownFolder, Clock now);
    // A history that keeps nothing, and says why.
    static ChangeHistory Unavailable(FileSystem& files, std::string why);

    // Why nothing can be kept; none where the history can be tried.
    const std::optional<std::string>& unavailable() const { return unavailable_; }
    // The changes that wait for the game, kept in the same folder of the
    // program's own.
    WaitingStore WaitingBeside() const;
    // That folder, where the program's other lists are kept too.
    const std::filesystem::path& ownFolder() const { return root_; }

    // Newest first.
    std::vector<HistoryEntry> Entries(const std::filesystem::path& configFile);
    // The file's bytes before the change numbered so; none where it is gone.
    std::optional<std::string> VersionBefore(const std::filesystem::path& configFile, std::uint64_t number);

    // The edit step's part. Before the write: keeps the file as read
    // (before, last written at readModified) and what the change writes.
    // Why they cannot be kept, where they cannot: then nothing is listed.
    std::variant<HistoryDraft, std::string> Begin(const std::filesystem::path& configFile, std::string_view before,
                                                  std::int64_t readModified, std::span<const std::string_view> written);
    // Once the write is done: lists the change. Why it could not, where it could not.
    std::optional<std::string> Finish(const HistoryDraft& draft, const std::string& words);
    // A change written without a version kept: noted, as far as the
    // history can, so that it is not taken for the game's.
    void NoteUnkept(const std::filesystem::path& configFile, std::span<const std::string_view> written);

private:
    struct Index {
        std::vector<HistoryEntry> entries;  // oldest first
        std::optional<WrittenFile> written;
    };

    std::filesystem::path FolderOf(const std::filesystem::path& configFile) const;
    std::optional<std::string> MakeFolders(const std::filesystem::path& folder);
    Index Read(const std::filesystem::path& folder);
    std::optional<std::string> Write(const std::filesystem::path& path, std::span<const std::string_view> parts);
    std::optional<std::string> WriteIndex(const std::filesystem::path& folder, const Index& index);

    FileSystem& files_;
    std::filesystem::path root_;
    Clock now_;
    std::optional<std::string> unavailable_;
};

// The history in the program's own folder (OwnStateFolder), with the
// system's clock; one that says why where no such folder can be named.
ChangeHistory SystemHistory(FileSystem& files);

}  // namespace sof2
