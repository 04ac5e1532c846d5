// SPDX-License-Identifier: MIT
#include "binds/viewer_scan.h"

#include <string_view>
#include <utility>

#include "operations/edit_step.h"
#include "text/strip_all.h"

namespace sof2 {
namespace {

// Fixed cuts: "bind " before the key, "say " or "say_team " before the message.
constexpr std::size_t kKeyStart = 5;
constexpr std::size_t kGlobalMessageStart = 4;
constexpr std::size_t kTeamMessageStart = 9;

constexpr std::string_view kSay = "say";
constexpr std::string_view kBind = " bind: ";
constexpr std::string_view kGlobalWord = "global: ";
constexpr std::string_view kTeamWord = "team: ";

std::string_view From(std::string_view text, std::size_t start) {
    return start < text.size() ? text.substr(start) : std::string_view();
}

std::size_t CountOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// What goes on from line to line: the last key cut, which stays in the
// scanned buffer, and room for a text whose quotes must be cut out, as a heap
// block for each of a long file's tens of thousands of items would cost more
// than the scan.
struct Carried {
    std::string_view key;
    std::string room;
};

// The text without its quotes. A message in quotes, as nearly every bind
// line holds, is its inside; only other texts are copied into room.
std::string_view WithoutQuotes(std::string_view text, std::string& room) {
    if (text.size() >= 2 && text.front() == '"' && text.find('"', 1) == text.size() - 1)
        return text.substr(1, text.size() - 2);
    room.clear();
    AppendStripped(room, text, "\"");
    return room;
}

// The items of a line that holds "say": one for every hit, all the same, as
// the cuts do not depend on where the hit is; the key is kept when the line
// has no space to cut one. A team item ends the line.
void AddItems(std::string_view line, Carried& carried, BoundMessages& found) {
    auto& [key, room] = carried;
    std::string_view remainder = From(line, kKeyStart);
    if (const auto space = remainder.find(' '); space != std::string_view::npos) {
        key = remainder.substr(0, space);
        remainder = remainder.substr(space + 1);
    }
    const std::string_view text = WithoutQuotes(remainder, room);
    const bool team = text.find("team") != std::string_view::npos;
    const std::string_view message = From(text, team ? kTeamMessageStart : kGlobalMessageStart);
    if (team) {
        found.team.PushJoined({kTeamWord, message, kBind, key});
        return;
    }
    found.global.PushJoined({kGlobalWord, message, kBind, key});
    for (std::size_t hits = CountOf(line, kSay); hits > 1; --hits) found.global.push_back(found.global.back());
}

// A list grows by the items found; an empty one, on the first click, takes
// them as they are.
void AppendItems(LineBuffer& list, LineBuffer&& found) {
    if (list.empty()) {
        list = std::move(found);
        return;
    }
    for (const auto item : found) list.push_back(item);
}

}  // namespace

ItemParts SplitItem(std::string_view item) {
    if (item.starts_with(kGlobalWord))
        item.remove_prefix(kGlobalWord.size());
    else if (item.starts_with(kTeamWord))
        item.remove_prefix(kTeamWord.size());
    const std::size_t bind = item.rfind(kBind);
    if (bind == std::string_view::npos) return {item, {}};
    return {item.substr(0, bind), item.substr(bind + kBind.size())};
}

BoundMessages ScanBoundMessages(const LineBuffer& lines) {
    BoundMessages found;
    Carried carried;
    lines.ForEachLineHolding(PatternSearch(kSay), [&](std::string_view line) { AddItems(line, carried, found); });
    return found;
}

bool AppendBoundMessagesFrom(const std::filesystem::path& configFile, Notes& notes, BoundMessages& lists,
                             FileSystem& files) {
    return ReadLocked(configFile, notes, files, [&](const LineBuffer& lines) {
        auto found = ScanBoundMessages(lines);
        AppendItems(lists.global, std::move(found.global));
        AppendItems(lists.team, std::move(found.team));
    });
}

ItemBind BindOfItem(std::string_view item) {
    const std::size_t colon = item.find(": ");
    const std::size_t bind = item.rfind(kBind);
    if (colon == std::string_view::npos || bind == std::string_view::npos || bind < colon) return {};
    return {item.substr(bind + kBind.size()), item.substr(colon + 2, bind - colon - 2)};
}

std::string GlobalCountCaption(std::size_t count) { return "global message: " + std::to_string(count); }

std::string TeamCountCaption(std::size_t count) { return "team message: " + std::to_string(count); }

}  // namespace sof2
