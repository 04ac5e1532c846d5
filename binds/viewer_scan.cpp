// SPDX-License-Identifier: MIT
#include "binds/viewer_scan.h"

#include <string_view>

#include "operations/file_reports.h"
#include "text/strip_all.h"

namespace sof2 {
namespace {

// Fixed cuts: "bind " before the key, "say " or "say_team " before the message.
constexpr std::size_t kKeyStart = 5;
constexpr std::size_t kGlobalMessageStart = 4;
constexpr std::size_t kTeamMessageStart = 9;

std::string From(std::string_view text, std::size_t start) {
    return start < text.size() ? std::string(text.substr(start)) : std::string();
}

// Adds the item of one "say" hit; the key is kept when the line has no space
// to cut one. True when the hit was a team message, which ends the line.
bool AddItem(std::string_view line, std::string& key, BoundMessages& found) {
    std::string remainder = From(line, kKeyStart);
    if (const auto space = remainder.find(' '); space != std::string::npos) {
        key = remainder.substr(0, space);
        remainder = remainder.substr(space + 1);
    }
    remainder = StripAll(remainder, "\"");
    if (remainder.find("team") != std::string::npos) {
        found.team.push_back("team: " + From(remainder, kTeamMessageStart) + " bind: " + key);
        return true;
    }
    found.global.push_back("global: " + From(remainder, kGlobalMessageStart) + " bind: " + key);
    return false;
}

}  // namespace

BoundMessages ScanBoundMessages(const LineBuffer& lines) {
    constexpr std::string_view kSay = "say";
    BoundMessages found;
    std::string key;
    for (const auto line : lines) {
        for (std::size_t at = line.find(kSay); at != std::string_view::npos; at = line.find(kSay, at + 1))
            if (AddItem(line, key, found)) break;
    }
    return found;
}

bool ViewBoundMessages(const std::filesystem::path& configFile, Dialogs& dialogs, BoundMessages& lists) {
    LineBuffer lines;
    if (!LoadAndReport(lines, configFile, dialogs)) return false;
    auto found = ScanBoundMessages(lines);
    lists.global.insert(lists.global.end(), found.global.begin(), found.global.end());
    lists.team.insert(lists.team.end(), found.team.begin(), found.team.end());
    return true;
}

std::string GlobalCountCaption(std::size_t count) { return "global message: " + std::to_string(count); }

std::string TeamCountCaption(std::size_t count) { return "team message: " + std::to_string(count); }

}  // namespace sof2
