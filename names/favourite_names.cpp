// SPDX-License-Identifier: MIT
#include "names/favourite_names.h"

#include <algorithm>
#include <utility>

#include "operations/numbered_lines.h"
#include "operations/tab_fields.h"
#include "text/number_text.h"

namespace sof2 {
// Keeps the favourite names in one file of numbered records, read anew for each call, with no copy
// held in memory between calls. Add, Remove and Move each hand a small edit to Changed, which
// takes the lock, reads, applies the edit and writes the whole list. List and HighestId only read,
// without the lock. An unavailable list reads as empty and refuses each change with its reason.
FavouriteNames::FavouriteNames(FileSystem& files, std::filesystem::path ownFolder)
    : files_(files), folder_(std::move(ownFolder)) {}

// The folder is left empty, which holds only because Read and Changed both test unavailable_
// before they use File().
FavouriteNames FavouriteNames::Unavailable(FileSystem& files, std::string why) {
    FavouriteNames names(files, {});
    names.unavailable_ = std::move(why);
    return names;
}

FavouriteNames::Kept FavouriteNames::Read() {
    Kept kept;
    if (unavailable_) return kept;
    const NumberedLines list = ReadNumberedLines(files_, File());
    kept.next = list.next;
    for (const auto& record : list.records) {
        auto fields = FieldsOf(record);
        // A record without exactly two fields, or whose first is not a number, is left out.
        const auto id = fields.size() == 2 ? NumberIn<std::uint64_t>(fields[0]) : std::nullopt;
        if (id) kept.names.push_back({*id, std::move(fields[1])});
    }
    return kept;
}

std::optional<std::string> FavouriteNames::Write(const Kept& kept) {
    NumberedLines list{.next = kept.next, .records = {}};
    for (const auto& favourite : kept.names)
        list.records.push_back(std::to_string(favourite.id) + '\t' + EscapedField(favourite.name));
    return WriteNumberedLines(files_, folder_, File(), list);
}

template <class Change>
std::optional<std::string> FavouriteNames::Changed(Change change) {
    if (unavailable_) return *unavailable_;
    // Held until the function returns, so that the read, the change and the write are one step to
    // others that take the lock.
    const auto lock = files_.LockForEdit(File());
    if (lock.status == LockOutcome::Status::Busy)
        return "another sof2name kept the list of favourite names past the wait (" + lock.reason + ")";
    Kept kept = Read();
    // A change that gives a reason ends here, and the file stays as it was.
    if (auto why = change(kept)) return why;
    return Write(kept);
}

std::vector<Favourite> FavouriteNames::List() { return Read().names; }

std::variant<Favourite, std::string> FavouriteNames::Add(std::string name) {
    Favourite added;
    const auto why = Changed([&](Kept& kept) -> std::optional<std::string> {
        // The counter goes up in the same write that keeps the name: with next at 4, the favourite
        // gets 4 and 5 is stored. Remove leaves the counter alone, so a number is not reused.
        added = {kept.next++, std::move(name)};
        kept.names.push_back(added);
        return std::nullopt;
    });
    if (why) return *why;
    return added;
}

std::string NoFavouriteNumbered(std::uint64_t id) {
    return "no favourite name numbered " + std::to_string(id) + " is kept";
}

std::optional<std::string> FavouriteNames::Remove(std::uint64_t id) {
    return Changed([&](Kept& kept) -> std::optional<std::string> {
        if (std::erase_if(kept.names, [&](const Favourite& each) { return each.id == id; }) == 0)
            return NoFavouriteNumbered(id);
        return std::nullopt;
    });
}

std::optional<std::string> FavouriteNames::Move(std::uint64_t id, std::size_t to) {
    return Changed([&](Kept& kept) -> std::optional<std::string> {
        const auto at = std::ranges::find(kept.names, id, &Favourite::id);
        if (at == kept.names.end()) return NoFavouriteNumbered(id);
        Favourite moved = std::move(*at);
        kept.names.erase(at);
        // The place counts in the list without the moved name: A, B, C, D with A moved to 2 gives
        // B, C, A, D. A place past the end becomes the end, as an iterator beyond it would be
        // invalid.
        kept.names.insert(kept.names.begin() + static_cast<std::ptrdiff_t>(std::min(to, kept.names.size())),
                          std::move(moved));
        return std::nullopt;
    });
}

FavouriteNames FavouritesBeside(const ChangeHistory& history, FileSystem& files) {
    if (history.unavailable()) return FavouriteNames::Unavailable(files, *history.unavailable());
    return FavouriteNames(files, history.ownFolder());
}

}  // namespace sof2
