// SPDX-License-Identifier: MIT
#include "operations/change_history.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/resolved_path.h"
#include "platform/state_folder.h"
#include "text/number_text.h"

namespace sof2 {
namespace {

constexpr char kIndex[] = "changes";
constexpr char kLast[] = "last.cfg";  // the file as our last change left it

std::string VersionName(std::uint64_t number) { return std::to_string(number) + ".cfg"; }

// 64-bit FNV-1a: a stable name for a path, the same on every run.
std::string NameOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name(16, '0');
    for (auto& digit : name) {
        digit = kDigits[hash >> 60];
        hash <<= 4;
    }
    return name;
}

// Words may hold any character of a name; the index keeps one entry a line.
std::string Escaped(std::string_view words) {
    std::string out;
    for (const char c : words) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Unescaped(std::string_view words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] != '\\' || i + 1 == words.size()) {
            out += words[i];
            continue;
        }
        const char next = words[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// "number<tab>time<tab>words"; none for a line that is not one.
std::optional<HistoryEntry> EntryOf(std::string_view line) {
    const auto first = line.find('\t');
    const auto second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto number = NumberIn<std::uint64_t>(line.substr(0, first));
    const auto time = NumberIn<std::int64_t>(line.substr(first + 1, second - first - 1));
    if (!number || !time) return std::nullopt;
    return HistoryEntry{*number, *time, Unescaped(line.substr(second + 1))};
}

std::string LineOf(const HistoryEntry& entry) {
    return std::to_string(entry.number) + '\t' + std::to_string(entry.time) + '\t' + Escaped(entry.words) + '\n';
}

}  // namespace

ChangeHistory::ChangeHistory(FileSystem& files, std::filesystem::path root, Clock now)
    : files_(files), root_(std::move(root)), now_(std::move(now)) {}

std::filesystem::path ChangeHistory::FolderOf(const std::filesystem::path& configFile) const {
    return root_ / NameOf(DisplayPath(ResolvedPath(configFile)));
}

// Oldest first, as the index keeps them.
std::vector<HistoryEntry> ChangeHistory::Read(const std::filesystem::path& folder) {
    std::vector<HistoryEntry> entries;
    const auto read = files_.Read(folder / kIndex);
    if (!read.ok) return entries;
    std::string_view rest = read.bytes;
    while (!rest.empty()) {
        const auto end = std::min(rest.find('\n'), rest.size());
        if (auto entry = EntryOf(rest.substr(0, end))) entries.push_back(std::move(*entry));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return entries;
}

bool ChangeHistory::Write(const std::filesystem::path& path, const std::string& bytes) {
    const std::string_view whole = bytes;
    return files_.Replace(path, {&whole, 1}, nullptr).status == ReplaceStatus::Replaced;
}

std::vector<HistoryEntry> ChangeHistory::Entries(const std::filesystem::path& configFile) {
    auto entries = Read(FolderOf(configFile));
    std::reverse(entries.begin(), entries.end());
    return entries;
}

std::optional<std::string> ChangeHistory::VersionBefore(const std::filesystem::path& configFile, std::uint64_t number) {
    const auto folder = FolderOf(configFile);
    const auto entries = Read(folder);
    if (std::none_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.number == number; }))
        return std::nullopt;
    auto read = files_.Read(folder / VersionName(number));
    if (!read.ok) return std::nullopt;
    return std::move(read.bytes);
}

std::optional<HistoryDraft> ChangeHistory::Begin(const std::filesystem::path& configFile, const std::string& before,
                                                 std::int64_t readModified) {
    HistoryDraft draft{FolderOf(configFile), 1, std::nullopt};
    std::error_code error;
    std::filesystem::create_directories(draft.folder, error);
    if (error) return std::nullopt;
    const auto entries = Read(draft.folder);
    if (!entries.empty()) draft.number = entries.back().number + 1;
    const auto last = files_.Read(draft.folder / kLast);
    if (last.ok && last.bytes != before) {
        // Our last version is what the game changed: it is kept for that change.
        if (!Write(draft.folder / VersionName(draft.number), last.bytes)) return std::nullopt;
        draft.gameChange = HistoryEntry{draft.number++, readModified, kChangedByTheGame};
    }
    if (!Write(draft.folder / VersionName(draft.number), before)) return std::nullopt;
    return draft;
}

void ChangeHistory::Finish(const HistoryDraft& draft, const std::string& words,
                           std::span<const std::string_view> written) {
    auto entries = Read(draft.folder);
    if (draft.gameChange) entries.push_back(*draft.gameChange);
    entries.push_back({draft.number, now_(), words});
    const std::size_t dropped = entries.size() > kHistoryLength ? entries.size() - kHistoryLength : 0;
    std::string index;
    for (std::size_t i = dropped; i < entries.size(); ++i) index += LineOf(entries[i]);
    if (!Write(draft.folder / kIndex, index)) return;
    files_.Replace(draft.folder / kLast, written, nullptr);
    std::error_code error;
    for (std::size_t i = 0; i < dropped; ++i)
        std::filesystem::remove(draft.folder / VersionName(entries[i].number), error);
}

std::optional<ChangeHistory> SystemHistory(FileSystem& files) {
    auto folder = OwnStateFolder();
    if (!folder) return std::nullopt;
    return ChangeHistory(files, *folder / "history", [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    });
}

}  // namespace sof2
