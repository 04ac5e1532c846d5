// SPDX-License-Identifier: MIT
// Any bytes, read as lines and written back, give the lines and the bytes
// that a split and a join a byte at a time give: every line ends in CR LF,
// a lone CR or LF becomes CR LF, no line is lost, the last one is ended. The
// same holds through real files with LoadLines and SaveLines, for the text
// as read and for long texts with a pushed line between them, which a save
// writes partly in place.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "line_by_line.h"
#include "platform/files.h"
#include "store/line_store.h"
#include "support/joined_lines.h"

namespace {

using namespace sof2;
using fuzz::Lines;
using fuzz::Require;

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(file.flush()), "cannot write the input file");
}

void SameAsLineByLine(const LineBuffer& buffer, const Lines& lines) {
    Require(fuzz::LinesOf(buffer) == lines, "other lines than a split a byte at a time");
    Require(test::JoinLines(buffer) == fuzz::JoinWithCrLf(lines), "other bytes than a join line by line");
}

void SavedAsLineByLine(const LineBuffer& buffer, const Lines& lines) {
    SameAsLineByLine(buffer, lines);
    const auto saved = fuzz::Folder() / "saved.cfg";
    Require(SaveLines(buffer, saved).status == ReplaceStatus::Replaced, "SaveLines failed");
    const auto written = ReadWholeFile(saved);
    Require(written.ok && written.bytes == fuzz::JoinWithCrLf(lines), "SaveLines wrote other bytes");
}

// LoadLines appends to what the buffer holds.
void LoadedFromAFile(std::string_view bytes, const Lines& lines) {
    const auto in = fuzz::Folder() / "in.cfg";
    WriteFile(in, bytes);
    LineBuffer loaded{"kept"};
    Require(LoadLines(loaded, in).status == LoadOutcome::Status::Read, "LoadLines failed");
    Lines expected{"kept"};
    expected.insert(expected.end(), lines.begin(), lines.end());
    SavedAsLineByLine(loaded, expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Lines lines = fuzz::SplitByteByByte(bytes);
    LineBuffer buffer;
    test::AppendLines(buffer, bytes);
    SameAsLineByLine(buffer, lines);
    LoadedFromAFile(bytes, lines);

    // Long enough to be written in place, with a line of the input's first
    // bytes, line ends and all, pushed between.
    const std::string pushed(bytes.substr(0, std::min<std::size_t>(bytes.size(), 16)));
    const auto sample = fuzz::SampleOf(bytes, 1 + 4096 / (size + 1), &pushed);
    SavedAsLineByLine(sample.buffer, sample.lines);
    return 0;
}
