// SPDX-License-Identifier: MIT
// The set-name pass and the start-up name scan on any lines agree with the
// same rules applied line by line: a line where "seta name " stands outside
// double quotes becomes the name line, with none the name line goes at the
// end, and the scan shows what follows the last such place, quotes removed.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_check.h"
#include "line_by_line.h"
#include "name/name_line.h"
#include "name/set_name.h"
#include "support/joined_lines.h"

namespace {

using namespace sof2;
using fuzz::Lines;
using fuzz::Require;

const std::string kSearch = "seta name ";

// The places of the search text outside quotes, counting the quotes from the
// line's start for each.
std::vector<std::size_t> OutsideQuotes(const std::string& line) {
    std::vector<std::size_t> places;
    for (auto at = line.find(kSearch); at != std::string::npos; at = line.find(kSearch, at + 1))
        if (std::count(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(at), '"') % 2 == 0)
            places.push_back(at);
    return places;
}

Lines SetNameLineByLine(Lines lines, const std::string& name) {
    const std::string nameLine = kSearch + '"' + name + '"';
    bool replaced = false;
    for (auto& line : lines)
        if (!OutsideQuotes(line).empty()) {
            line = nameLine;
            replaced = true;
        }
    if (!replaced) lines.push_back(nameLine);
    return lines;
}

std::optional<std::string> ScanNameLineByLine(const Lines& lines) {
    std::optional<std::string> name;
    for (const auto& line : lines)
        for (const std::size_t at : OutsideQuotes(line)) {
            const std::size_t from = at + kSearch.size() + 1;
            std::string rest = from < line.size() ? line.substr(from) : std::string();
            std::erase(rest, '"');
            name = rest;
        }
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string name = input.ConsumeRandomLengthString(20);
    const auto repeats = input.ConsumeIntegralInRange<std::size_t>(1, 64);
    const std::string pushed = input.ConsumeRandomLengthString(30);
    const bool mixed = input.ConsumeBool();
    const auto sample = fuzz::SampleOf(input.ConsumeRemainingBytesAsString(), repeats, mixed ? &pushed : nullptr);

    Require(ScanName(sample.buffer) == ScanNameLineByLine(sample.lines), "the scan shows another name");
    const LineBuffer out = SetNamePass(sample.buffer, name).lines;
    const Lines expected = SetNameLineByLine(sample.lines, name);
    Require(fuzz::LinesOf(out) == expected, "other lines set than line by line");
    Require(test::JoinLines(out) == fuzz::JoinWithCrLf(expected), "the lines set are written otherwise");
    return 0;
}
