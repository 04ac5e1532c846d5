// SPDX-License-Identifier: MIT
#include "operations/change_history.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

#include "operations/tab_fields.h"
#include "platform/state_folder.h"
#include "text/number_text.h"

namespace sof2 {
namespace {

constexpr char kIndex[] = "changes";
constexpr char kWritten[] = "written";  // the index's line of what our last change wrote

std::string VersionName(std::uint64_t number) { return std::to_string(number) + ".cfg"; }

// 64-bit FNV-1a: the same on every run and every system.
constexpr std::uint64_t kFnvStart = 14695981039346656037ull;
std::uint64_t Fnv1a(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

std::string Hex(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (auto& digit : text) {
        digit = kDigits[value >> 60];
        value <<= 4;
    }
    return text;
}

std::optional<std::uint64_t> HexIn(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

WrittenFile WrittenOf(std::span<const std::string_view> parts, std::optional<std::uint64_t> version) {
    WrittenFile written{0, kFnvStart, version};
    for (const auto part : parts) {
        written.size += part.size();
        written.hash = Fnv1a(written.hash, part);
    }
    return written;
}

// "number<tab>time<tab>words"; none for a line that is not one.
std::optional<HistoryEntry> EntryOf(std::string_view line) {
    const auto fields = FirstFields(line, 3);
    if (fields.empty()) return std::nullopt;
    const auto number = NumberIn<std::uint64_t>(fields[0]);
    const auto time = NumberIn<std::int64_t>(fields[1]);
    if (!number || !time) return std::nullopt;
    return HistoryEntry{*number, *time, UnescapedField(fields[2])};
}

// "written<tab>size<tab>hash<tab>version", the version 0 where none holds it.
std::optional<WrittenFile> WrittenIn(std::string_view line) {
    const auto fields = FirstFields(line, 4);
    if (fields.empty() || fields[0] != kWritten) return std::nullopt;
    const auto size = NumberIn<std::uint64_t>(fields[1]);
    const auto hash = HexIn(fields[2]);
    const auto version = NumberIn<std::uint64_t>(fields[3]);
    if (!size || !hash || !version) return std::nullopt;
    return WrittenFile{*size, *hash, *version == 0 ? std::nullopt : version};
}

std::string LineOf(const HistoryEntry& entry) {
    return std::to_string(entry.number) + '\t' + std::to_string(entry.time) + '\t' + EscapedField(entry.words) + '\n';
}

std::string LineOf(const WrittenFile& written) {
    return std::string(kWritten) + '\t' + std::to_string(written.size) + '\t' + Hex(written.hash) + '\t' +
           std::to_string(written.version.value_or(0)) + '\n';
}

}  // namespace

ChangeHistory::ChangeHistory(FileSystem& files, std::filesystem::path ownFolder, Clock now)
    : files_(files), root_(std::move(ownFolder)), now_(std::move(now)) {}

ChangeHistory ChangeHistory::Unavailable(FileSystem& files, std::string why) {
    ChangeHistory history(files, {}, [] { return std::int64_t{0}; });
    history.unavailable_ = std::move(why);
    return history;
}

WaitingStore ChangeHistory::WaitingBeside() const {
    if (unavailable_) return WaitingStore::Unavailable(files_, *unavailable_);
    return WaitingStore(files_, root_, now_);
}

std::filesystem::path ChangeHistory::FolderOf(const std::filesystem::path& configFile) const {
    return root_ / "history" / Hex(Fnv1a(kFnvStart, DisplayPath(files_.IdentityPath(configFile))));
}

// Every folder of ours on the way is the user's alone.
std::optional<std::string> ChangeHistory::MakeFolders(const std::filesystem::path& folder) {
    for (const auto& each : {root_, root_ / "history", folder})
        if (auto why = files_.MakePrivateFolder(each)) return DisplayPath(each) + ": " + *why;
    return std::nullopt;
}

ChangeHistory::Index ChangeHistory::Read(const std::filesystem::path& folder) {
    Index index;
    const auto read = files_.Read(folder / kIndex);
    if (!read.ok) return index;
    ForEachLine(read.bytes, [&](std::string_view line) {
        if (auto entry = EntryOf(line))
            index.entries.push_back(std::move(*entry));
        else if (auto written = WrittenIn(line))
            index.written = written;
    });
    return index;
}

std::optional<std::string> ChangeHistory::Write(const std::filesystem::path& path,
                                                std::span<const std::string_view> parts) {
    const auto saved = files_.Replace(path, parts, {.ownerOnly = true});
    if (saved.status == ReplaceStatus::Replaced) return std::nullopt;
    return DisplayPath(path) + ": " + (saved.reason.empty() ? std::string("it could not be written") : saved.reason);
}

std::optional<std::string> ChangeHistory::WriteIndex(const std::filesystem::path& folder, const Index& index) {
    std::string text;
    for (const auto& entry : index.entries) text += LineOf(entry);
    if (index.written) text += LineOf(*index.written);
    const std::string_view whole = text;
    return Write(folder / kIndex, {&whole, 1});
}

std::vector<HistoryEntry> ChangeHistory::Entries(const std::filesystem::path& configFile) {
    if (unavailable_) return {};
    auto entries = Read(FolderOf(configFile)).entries;
    std::reverse(entries.begin(), entries.end());
    return entries;
}

std::optional<std::string> ChangeHistory::VersionBefore(const std::filesystem::path& configFile, std::uint64_t number) {
    if (unavailable_) return std::nullopt;
    const auto folder = FolderOf(configFile);
    const auto entries = Read(folder).entries;
    if (std::none_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.number == number; }))
        return std::nullopt;
    auto read = files_.Read(folder / VersionName(number));
    if (!read.ok) return std::nullopt;
    return std::move(read.bytes);
}

std::variant<HistoryDraft, std::string> ChangeHistory::Begin(const std::filesystem::path& configFile,
                                                             std::string_view before, std::int64_t readModified,
                                                             std::span<const std::string_view> written) {
    if (unavailable_) return *unavailable_;
    HistoryDraft draft;
    draft.folder = FolderOf(configFile);
    if (auto why = MakeFolders(draft.folder)) return *why;
    const Index index = Read(draft.folder);
    draft.listed = index.entries;
    draft.number = index.entries.empty() ? 1 : index.entries.back().number + 1;
    // Our last change's version is the next number's, where it was kept.
    const bool lastKept = index.written && index.written->version == draft.number;
    const bool asWeLeftIt = index.written && WrittenOf({&before, 1}, {}).hash == index.written->hash &&
                            before.size() == index.written->size;
    if (index.written && !asWeLeftIt && lastKept)
        draft.gameChange = HistoryEntry{draft.number++, readModified, kChangedByTheGame};
    // The file as read is the version already kept, unless someone wrote since.
    if (!(asWeLeftIt && lastKept))
        if (auto why = Write(draft.folder / VersionName(draft.number), {&before, 1})) return *why;
    draft.written = WrittenOf(written, draft.number + 1);
    if (auto why = Write(draft.folder / VersionName(draft.number + 1), written)) return *why;
    return draft;
}

std::optional<std::string> ChangeHistory::Finish(const HistoryDraft& draft, const std::string& words) {
    // The edit lock is held from start to end: nobody listed anything meanwhile.
    Index index{draft.listed, draft.written};
    if (draft.gameChange) index.entries.push_back(*draft.gameChange);
    index.entries.push_back({draft.number, now_(), words});
    const std::size_t dropped = index.entries.size() > kHistoryLength ? index.entries.size() - kHistoryLength : 0;
    const std::vector<HistoryEntry> gone(index.entries.begin(),
                                         index.entries.begin() + static_cast<std::ptrdiff_t>(dropped));
    index.entries.erase(index.entries.begin(), index.entries.begin() + static_cast<std::ptrdiff_t>(dropped));
    if (auto why = WriteIndex(draft.folder, index)) return why;
    for (const auto& entry : gone) files_.Remove(draft.folder / VersionName(entry.number));
    return std::nullopt;
}

void ChangeHistory::NoteUnkept(const std::filesystem::path& configFile, std::span<const std::string_view> written) {
    if (unavailable_) return;
    const auto folder = FolderOf(configFile);
    if (MakeFolders(folder)) return;
    Index index = Read(folder);
    index.written = WrittenOf(written, std::nullopt);
    WriteIndex(folder, index);
}

ChangeHistory SystemHistory(FileSystem& files) {
    auto folder = OwnStateFolder();
    if (!folder) return ChangeHistory::Unavailable(files, kNoStateFolder);
    return ChangeHistory(files, *folder, [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    });
}

}  // namespace sof2
