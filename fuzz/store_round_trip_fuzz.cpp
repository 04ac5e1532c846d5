// SPDX-License-Identifier: MIT
// Any bytes, read as lines and written back, give the same lines again; only
// line ends change, and a file already in CR LF form comes back byte for byte.
// The same holds through real files with LoadLines and SaveLines.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "platform/files.h"
#include "store/line_split.h"
#include "store/line_store.h"

namespace {

using namespace sof2;
using fuzz::Require;

class NoDialogs : public Dialogs {
public:
    void Message(const std::string& text) override { Require(false, text.c_str()); }
    bool AskYesNo(const std::string&) override { std::abort(); }
    std::string Prompt(const std::string&, const std::string&) override { std::abort(); }
};

std::string WithoutLineEnds(std::string_view bytes) {
    std::string kept;
    for (const char c : bytes)
        if (c != '\r' && c != '\n') kept += c;
    return kept;
}

// Every CR followed by LF, every LF after a CR, and a CR LF at the end.
bool IsCrLfForm(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    }
    return bytes.empty() || bytes.ends_with("\r\n");
}

void ThroughFiles(std::string_view bytes, const LineBuffer& lines, const std::string& written) {
    const auto in = fuzz::Folder() / "in.cfg";
    const auto out = fuzz::Folder() / "out.cfg";
    {
        std::ofstream file(in, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Require(static_cast<bool>(file.flush()), "cannot write the input file");
    }
    LineBuffer loaded{"kept"};
    Require(LoadLines(loaded, in).status == LoadOutcome::Status::Read, "LoadLines failed");
    Require(!loaded.empty() && loaded.front() == "kept", "LoadLines lost what the buffer held");
    Require(loaded.size() == lines.size() + 1, "LoadLines read another number of lines than the splitter");
    for (std::size_t i = 0; i < lines.size(); ++i)
        Require(loaded[i + 1] == lines[i], "LoadLines read other lines than the splitter");
    Require(SaveLines(lines, out).status == ReplaceStatus::Replaced, "SaveLines failed");
    const auto saved = ReadWholeFile(out);
    Require(saved.ok && saved.bytes == written, "SaveLines wrote other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LineBuffer lines;
    AppendLines(lines, bytes);
    for (const auto& line : lines) Require(line.find_first_of("\r\n") == std::string::npos, "a line holds a line end");

    const std::string written = JoinLines(lines);
    Require(IsCrLfForm(written), "written lines do not end in CR LF");
    Require(WithoutLineEnds(written) == WithoutLineEnds(bytes), "bytes other than line ends changed");
    if (IsCrLfForm(bytes)) Require(written == bytes, "a CR LF file did not come back byte for byte");
    LineBuffer again;
    AppendLines(again, written);
    Require(again == lines, "reading what was written gives other lines");

    ThroughFiles(bytes, lines, written);
    return 0;
}
