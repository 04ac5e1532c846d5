// SPDX-License-Identifier: MIT
// The viewer's scan on any lines gives the items that cutting every line at
// its fixed places for each "say" in it gives, in the same order.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "binds/viewer_scan.h"
#include "fuzz_check.h"
#include "line_by_line.h"
#include "support/line_buffer_compare.h"

namespace {

using namespace sof2;
using fuzz::Lines;
using fuzz::Require;

std::string From(const std::string& text, std::size_t start) {
    return start < text.size() ? text.substr(start) : std::string();
}

// One "say" hit: the key after "bind " up to a space (kept from the hit
// before when there is none), quotes removed, "team" anywhere making a team
// item, which ends the line.
bool AddItem(const std::string& line, std::string& key, BoundMessages& found) {
    std::string rest = From(line, 5);
    if (const auto space = rest.find(' '); space != std::string::npos) {
        key = rest.substr(0, space);
        rest = rest.substr(space + 1);
    }
    std::erase(rest, '"');
    if (rest.find("team") != std::string::npos) {
        found.team.push_back("team: " + From(rest, 9) + " bind: " + key);
        return true;
    }
    found.global.push_back("global: " + From(rest, 4) + " bind: " + key);
    return false;
}

BoundMessages ScanLineByLine(const Lines& lines) {
    BoundMessages found;
    std::string key;
    for (const auto& line : lines)
        for (auto at = line.find("say"); at != std::string::npos; at = line.find("say", at + 1))
            if (AddItem(line, key, found)) break;
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto repeats = input.ConsumeIntegralInRange<std::size_t>(1, 16);
    const std::string pushed = input.ConsumeRandomLengthString(30);
    const bool mixed = input.ConsumeBool();
    const auto sample = fuzz::SampleOf(input.ConsumeRemainingBytesAsString(), repeats, mixed ? &pushed : nullptr);

    const BoundMessages found = ScanBoundMessages(sample.buffer);
    const BoundMessages expected = ScanLineByLine(sample.lines);
    Require(found.global == expected.global, "other global items than line by line");
    Require(found.team == expected.team, "other team items than line by line");
    return 0;
}
