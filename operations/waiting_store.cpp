// SPDX-License-Identifier: MIT
#include "operations/waiting_store.h"

#include <algorithm>
#include <utility>

#include "operations/numbered_lines.h"
#include "operations/tab_fields.h"
#include "text/number_text.h"

namespace sof2 {
namespace {

// Copies the UTF-8 bytes of the path one for one, so the list holds the same text whatever the
// system's own path encoding; PathOf turns them back.
std::string PathText(const std::filesystem::path& path) {
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path PathOf(const std::string& text) { return std::u8string(text.begin(), text.end()); }

// "number, time, without history, verb, file, shown, words..."
std::string LineOf(const WaitingChange& change) {
    // The order here is the order ChangeOf reads by index. Change 3 kept at time 50 with history,
    // verb "name" and one word gives "3", "50", "0", "name", the file, the shown text and the
    // word: seven fields. Only the free texts need escaping.
    std::string line = std::to_string(change.number) + '\t' + std::to_string(change.time) + '\t' +
                       (change.withoutHistory ? "1" : "0") + '\t' + EscapedField(change.verb) + '\t' +
                       EscapedField(PathText(change.configFile)) + '\t' + EscapedField(change.shown);
    for (const auto& word : change.words) line += '\t' + EscapedField(word);
    return line;
}

std::optional<WaitingChange> ChangeOf(std::string_view line) {
    auto fields = FieldsOf(line);
    // Six fields come before the words, so a line of exactly six is a change without words, and
    // the begin() + 6 below stays in range.
    if (fields.size() < 6) return std::nullopt;
    const auto number = NumberIn<std::uint64_t>(fields[0]);
    const auto time = NumberIn<std::int64_t>(fields[1]);
    if (!number || !time || (fields[2] != "0" && fields[2] != "1")) return std::nullopt;
    // Filled by position in WaitingChange, whose order differs from the line's: withoutHistory is
    // third in the line but last in the struct.
    WaitingChange change{*number, *time, PathOf(fields[4]), fields[3], {}, fields[5], fields[2] == "1"};
    change.words.assign(std::make_move_iterator(fields.begin() + 6), std::make_move_iterator(fields.end()));
    return change;
}

}  // namespace

WaitingStore::WaitingStore(FileSystem& files, std::filesystem::path ownFolder, Clock now)
    : files_(files), folder_(std::move(ownFolder)), now_(std::move(now)) {}

WaitingStore WaitingStore::Unavailable(FileSystem& files, std::string why) {
    // The clock is only a filler: Add returns the reason before it would ask for the time.
    WaitingStore store(files, {}, [] { return std::int64_t{0}; });
    store.unavailable_ = std::move(why);
    return store;
}

WaitingStore::Kept WaitingStore::Read() {
    Kept kept;
    if (unavailable_) return kept;
    const NumberedLines list = ReadNumberedLines(files_, File());
    // Kept apart from the records, so a number is not given twice: with next at 8 and every change
    // gone, the following one is still 8.
    kept.next = list.next;
    for (const auto& record : list.records)
        if (auto change = ChangeOf(record)) kept.changes.push_back(std::move(*change));
    return kept;
}

std::optional<std::string> WaitingStore::Write(const Kept& kept) {
    NumberedLines list{.next = kept.next, .records = {}};
    for (const auto& change : kept.changes) list.records.push_back(LineOf(change));
    return WriteNumberedLines(files_, folder_, File(), list);
}

std::vector<WaitingChange> WaitingStore::List() { return Read().changes; }

std::variant<std::uint64_t, std::string> WaitingStore::Add(WaitingChange change) {
    if (unavailable_) return *unavailable_;
    // Held until the return, over both the read and the write; otherwise two programs could read
    // the same next and one would overwrite the other's change.
    const auto lock = files_.LockForEdit(File());
    if (lock.status == LockOutcome::Status::Busy)
        return "another sof2name kept the list of waiting changes past the wait (" + lock.reason + ")";
    Kept kept = Read();
    // Whatever number and time the caller filled in are replaced.
    change.number = kept.next++;
    change.time = now_();
    kept.changes.push_back(change);
    if (auto why = Write(kept)) return *why;
    return change.number;
}

bool WaitingStore::Drop(std::uint64_t number) {
    return WriteIfWaiting(number, [](const WaitingChange&) { return true; }) == Claim::Done;
}

WaitingStore::Claim WaitingStore::WriteIfWaiting(std::uint64_t number,
                                                 const std::function<bool(const WaitingChange&)>& write) {
    // Checked before File() is used: an unavailable store has an empty folder, which would make it
    // a relative path.
    if (unavailable_) return Claim::Gone;
    const auto lock = files_.LockForEdit(File());
    if (lock.status == LockOutcome::Status::Busy) return Claim::Refused;
    Kept kept = Read();
    // Looked up afresh under the lock, since another program may have taken the change out after
    // the caller listed it.
    const auto change = std::find_if(kept.changes.begin(), kept.changes.end(),
                                     [&](const WaitingChange& each) { return each.number == number; });
    if (change == kept.changes.end()) return Claim::Gone;
    // Runs with the lock still held; on false the list on disk stays untouched.
    if (!write(*change)) return Claim::Kept;
    // Only after write has returned, as it was given a reference to this very element.
    kept.changes.erase(change);
    // Where the list cannot be written, the change would be written again:
    // the next try finds the file as it left it and says so.
    Write(kept);
    return Claim::Done;
}

}  // namespace sof2
