// SPDX-License-Identifier: MIT
// The bind pass on any lines and any key agrees with the game's reading
// line by line: a line binds the key when its first word is "bind" and its
// second, maybe in double quotes, is the key, letter case ignored. Where
// replacing is agreed, each such line becomes the bind line; where it is
// not, nothing is written while any line binds the key; with none, the bind
// goes at the end.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "binds/bind_message.h"
#include "fuzz_check.h"
#include "line_by_line.h"
#include "support/joined_lines.h"
#include "text/ansi_lower.h"

namespace {

using namespace sof2;
using fuzz::Lines;
using fuzz::Require;

bool Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The line's words as the game's tokenizer takes the first two.
std::vector<std::string> FirstWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (words.size() < 2) {
        while (at < line.size() && Blank(line[at])) ++at;
        std::string word;
        if (at < line.size() && line[at] == '"') {
            const auto close = line.find('"', at + 1);
            word = line.substr(at + 1, close == std::string::npos ? std::string::npos : close - at - 1);
            at = close == std::string::npos ? line.size() : close + 1;
        } else {
            while (at < line.size() && !Blank(line[at]) && line[at] != '"' && line[at] != ';') word += line[at++];
        }
        words.push_back(word);
        if (at >= line.size()) break;
    }
    words.resize(2);
    return words;
}

struct Expected {
    std::size_t bound = 0;
    Lines lines;
};

Expected BindLineByLine(Lines lines, const std::string& key, const std::string& bindLine) {
    Expected expected;
    for (auto& line : lines) {
        const auto words = FirstWords(line);
        if (LowerAnsi(words[0]) != "bind" || LowerAnsi(words[1]) != LowerAnsi(key)) continue;
        line = bindLine;
        ++expected.bound;
    }
    if (expected.bound == 0) lines.push_back(bindLine);
    expected.lines = lines;
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    BindRequest request;
    request.key = input.ConsumeRandomLengthString(12);
    if (request.key.empty()) request.key = "F1";  // a key is never empty: refused before any pass
    request.chat = input.ConsumeBool() ? Chat::Team : Chat::Global;
    request.message = input.ConsumeRandomLengthString(40);
    const bool agreed = input.ConsumeBool();
    const auto repeats = input.ConsumeIntegralInRange<std::size_t>(1, 64);
    const std::string pushed = input.ConsumeRandomLengthString(30);
    const bool mixed = input.ConsumeBool();
    const auto sample = fuzz::SampleOf(input.ConsumeRemainingBytesAsString(), repeats, mixed ? &pushed : nullptr);

    const std::string bindLine =
        "bind " + request.key + " \"" + (request.chat == Chat::Team ? "say_team " : "say ") + request.message + '"';
    const auto out = BindPass(sample.buffer, request, agreed);
    const auto expected = BindLineByLine(sample.lines, request.key, bindLine);
    Require(out.bound == expected.bound, "other lines bind the key than line by line");
    Require(out.lines.has_value() == (agreed || expected.bound == 0), "written where it must not be, or not written");
    if (!out.lines) return 0;
    Require(out.placed == std::max<std::size_t>(expected.bound, 1), "other binds placed than line by line");
    Require(fuzz::LinesOf(*out.lines) == expected.lines, "other lines than line by line");
    Require(test::JoinLines(*out.lines) == fuzz::JoinWithCrLf(expected.lines), "the bound lines are written otherwise");
    return 0;
}
