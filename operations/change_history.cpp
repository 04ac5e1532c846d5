// SPDX-License-Identifier: MIT
#include "operations/change_history.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstring>
#include <utility>

#include "operations/tab_fields.h"
#include "platform/state_folder.h"
#include "text/number_text.h"

namespace sof2 {
namespace {

// Keeps numbered copies of each config file and an index of the changes between them. Version N is
// the file before change N, so change N stores its result as version N+1, ready to be the next
// change's starting point. Begin runs before the config file is written: it compares the bytes
// read with the size and hash noted last time, stores what is not kept yet and returns a draft.
// Finish lists the draft and drops the oldest entries. Both belong under one edit lock, because
// Finish builds the new index from the entries Begin read.
constexpr char kIndex[] = "changes";
constexpr char kWritten[] = "written";  // the index's line of what our last change wrote

std::string VersionName(std::uint64_t number) { return std::to_string(number) + ".cfg"; }

// 64-bit FNV-1a: the same on every run and every system.
constexpr std::uint64_t kFnvStart = 14695981039346656037ull;
std::uint64_t Fnv1a(std::uint64_t hash, std::string_view bytes) {
    // The cast keeps a byte above 127 from being sign-extended, which would flip the upper bits of
    // the hash where char is signed.
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

std::string Hex(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // Sixteen digits whatever the value, so 255 becomes 00000000000000ff. The loop takes the top
    // four bits first and shifts the rest up.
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
    // from_chars stops quietly at the first character that is no hex digit, so the end is checked
    // too: "12xy" would otherwise pass as 0x12. Empty text and values over 64 bits come back as
    // errors.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A file's content hashed eight bytes at a time, however it is cut into
// parts: it tells the game's writes from ours, so it is fast rather than
// proof against someone who wants two files alike.
class ContentHash {
public:
    // Completes a word begun by an earlier part, then takes whole words, and leaves up to seven
    // bytes in pending_. So "abc" followed by "defgh" gives the same hash as "abcdefgh" in one
    // part.
    void Add(std::string_view bytes) {
        while (filled_ != 0 && !bytes.empty()) {
            Take(bytes.front());
            bytes.remove_prefix(1);
        }
        for (; bytes.size() >= sizeof(std::uint64_t); bytes.remove_prefix(sizeof(std::uint64_t))) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data(), sizeof word);
            Step(word);
        }
        for (const char c : bytes) Take(c);
    }
    std::uint64_t Value() const {
        std::uint64_t last = 0;
        // Bytes of pending_ past filled_ may be left over from an earlier word, so just the filled
        // ones are copied over zeros. Mixing in the total length keeps "a" apart from "a" followed
        // by a zero byte, whose padded words are equal.
        std::memcpy(&last, pending_, filled_);
        return Mixed(hash_ ^ Mixed(last) ^ ((size_ + filled_) * 0x9E3779B97F4A7C15ull));
    }

private:
    static std::uint64_t Mixed(std::uint64_t x) {
        x ^= x >> 31;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 29;
        return x;
    }
    void Take(char c) {
        pending_[filled_++] = c;
        if (filled_ < sizeof pending_) return;
        std::uint64_t word = 0;
        std::memcpy(&word, pending_, sizeof word);
        filled_ = 0;
        Step(word);
    }
    void Step(std::uint64_t word) {
        hash_ = std::rotl((hash_ ^ word) * 0x9E3779B97F4A7C15ull, 29);
        size_ += sizeof word;
    }

    std::uint64_t hash_ = 0;
    std::uint64_t size_ = 0;
    char pending_[sizeof(std::uint64_t)] = {};
    std::size_t filled_ = 0;
};

// Hashes the parts as if they were joined, so a file written in many parts matches the same bytes
// read back later as one.
WrittenFile WrittenOf(std::span<const std::string_view> parts, std::optional<std::uint64_t> version) {
    WrittenFile written{0, 0, version};
    ContentHash hash;
    for (const auto part : parts) {
        written.size += part.size();
        hash.Add(part);
    }
    written.hash = hash.Value();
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
    // Change numbers start at 1, so 0 is free to stand for no version.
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
    // The clock is a mere placeholder: with unavailable_ set, Begin returns the reason before
    // there is a draft that Finish could date.
    ChangeHistory history(files, {}, [] { return std::int64_t{0}; });
    history.unavailable_ = std::move(why);
    return history;
}

WaitingStore ChangeHistory::WaitingBeside() const {
    if (unavailable_) return WaitingStore::Unavailable(files_, *unavailable_);
    return WaitingStore(files_, root_, now_);
}

std::filesystem::path ChangeHistory::FolderOf(const std::filesystem::path& configFile) const {
    // Hashing gives a folder name of fixed length, whatever characters the path holds.
    return root_ / "history" / Hex(Fnv1a(kFnvStart, DisplayPath(files_.IdentityPath(configFile))));
}

// Every folder of ours on the way is the user's alone.
std::optional<std::string> ChangeHistory::MakeFolders(const std::filesystem::path& folder) {
    // Goes from the outermost folder inwards, and the first one that cannot be made ends it with
    // its path and reason.
    for (const auto& each : {root_, root_ / "history", folder})
        if (auto why = files_.MakePrivateFolder(each)) return DisplayPath(each) + ": " + *why;
    return std::nullopt;
}

ChangeHistory::Index ChangeHistory::Read(const std::filesystem::path& folder) {
    Index index;
    const auto read = files_.Read(folder / kIndex);
    // An index that cannot be read counts as empty, which is also what the first change of a
    // config file finds.
    if (!read.ok) return index;
    ForEachLine(read.bytes, [&](std::string_view line) {
        // The word that opens the written line is no number, so EntryOf turns that line down and
        // WrittenIn gets it. A line that fits neither is skipped.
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
    // A version file alone is not enough: after change 5 there is a version 6, but no change 6 to
    // undo until one is listed.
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
    // Entries are oldest first, so the last one has the highest number, and dropping old ones
    // never frees a number for reuse.
    draft.number = index.entries.empty() ? 1 : index.entries.back().number + 1;
    // Our last change's version is the next number's, where it was kept.
    const bool lastKept = index.written && index.written->version == draft.number;
    // The sizes are compared first, so the bytes are hashed only where the sizes agree.
    const bool asWeLeftIt = index.written && before.size() == index.written->size &&
                            WrittenOf({&before, 1}, {}).hash == index.written->hash;
    // Say our last change was 5 and kept its result as version 6. If the file differs now, the
    // game's change becomes number 6, whose starting version is already there, and this change
    // moves on to 7. Without a kept version there is nothing to go back to, so no such entry is
    // made.
    if (index.written && !asWeLeftIt && lastKept)
        draft.gameChange = HistoryEntry{draft.number++, readModified, kChangedByTheGame};
    // The file as read is the version already kept, unless someone wrote since.
    if (!(asWeLeftIt && lastKept))
        if (auto why = Write(draft.folder / VersionName(draft.number), {&before, 1})) return *why;
    // The result is stored before the config file is written. If that write then fails, the index
    // is unchanged, and a later Begin replaces the unlisted versions as it reaches their numbers.
    draft.written = WrittenOf(written, draft.number + 1);
    if (auto why = Write(draft.folder / VersionName(draft.number + 1), written)) return *why;
    return draft;
}

std::optional<std::string> ChangeHistory::Finish(const HistoryDraft& draft, const std::string& words) {
    // The edit lock is held from start to end: nobody listed anything meanwhile.
    Index index{draft.listed, draft.written};
    // The game's change has the lower number, so it goes in first and keeps the entries in
    // ascending order.
    if (draft.gameChange) index.entries.push_back(*draft.gameChange);
    index.entries.push_back({draft.number, now_(), words});
    // With 30 entries listed, a game change and our own make 32, so the oldest 2 go.
    const std::size_t dropped = index.entries.size() > kHistoryLength ? index.entries.size() - kHistoryLength : 0;
    const std::vector<HistoryEntry> gone(index.entries.begin(),
                                         index.entries.begin() + static_cast<std::ptrdiff_t>(dropped));
    index.entries.erase(index.entries.begin(), index.entries.begin() + static_cast<std::ptrdiff_t>(dropped));
    // The index is written before any version is removed. The other way round, a failed index
    // write would leave it listing changes whose bytes are gone.
    if (auto why = WriteIndex(draft.folder, index)) return why;
    for (const auto& entry : gone) files_.Remove(draft.folder / VersionName(entry.number));
    return std::nullopt;
}

void ChangeHistory::NoteUnkept(const std::filesystem::path& configFile, std::span<const std::string_view> written) {
    if (unavailable_) return;
    const auto folder = FolderOf(configFile);
    if (MakeFolders(folder)) return;
    Index index = Read(folder);
    // With no version noted, the next Begin stores the bytes it reads afresh and lists no change
    // by the game, even where the file differs.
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
