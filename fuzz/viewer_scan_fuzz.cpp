// SPDX-License-Identifier: MIT
// The viewer's scan on any lines: it never crashes, each item is a global or
// a team item, and no line gives more items than it holds "say".

#include <cstdint>
#include <string>
#include <string_view>

#include "binds/viewer_scan.h"
#include "fuzz_check.h"
#include "store/line_split.h"

namespace {

using namespace sof2;
using fuzz::Require;

std::size_t CountOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LineBuffer lines;
    AppendLines(lines, std::string_view(reinterpret_cast<const char*>(data), size));
    std::size_t hits = 0;
    for (const auto& line : lines) hits += CountOf(line, "say");

    const BoundMessages found = ScanBoundMessages(lines);
    for (const auto& item : found.global)
        Require(item.starts_with("global: ") && item.find(" bind: ") != std::string::npos,
                "a global item of another form");
    for (const auto& item : found.team)
        Require(item.starts_with("team: ") && item.find(" bind: ") != std::string::npos, "a team item of another form");
    Require(found.global.size() + found.team.size() <= hits, "more items than \"say\" in the lines");
    if (hits > 0) Require(!found.global.empty() || !found.team.empty(), "a \"say\" gave no item");
    return 0;
}
