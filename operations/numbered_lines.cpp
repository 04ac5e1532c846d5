// SPDX-License-Identifier: MIT
#include "operations/numbered_lines.h"

#include <algorithm>

#include "operations/tab_fields.h"
#include "text/number_text.h"

namespace sof2 {
namespace {

// Marks the line that holds the counter. The reader and the writer share it, and a record whose
// first field were this word would be read back as the counter.
constexpr char kNext[] = "next";

}  // namespace

NumberedLines ReadNumberedLines(FileSystem& files, const std::filesystem::path& file) {
    NumberedLines list;
    const auto read = files.Read(file);
    if (!read.ok) return list;
    // The counter line may stand anywhere in the file, and a number on it that does not parse
    // leaves next as it was. Empty lines are dropped; other lines are kept whole and unchecked.
    ForEachLine(read.bytes, [&](std::string_view line) {
        const auto fields = FirstFields(line, 2);
        if (!fields.empty() && fields[0] == kNext)
            list.next = NumberIn<std::uint64_t>(fields[1]).value_or(list.next);
        else if (!line.empty())
            list.records.emplace_back(line);
    });
    // A number is never given twice, whatever the file says.
    for (const std::string_view record : list.records)
        if (const auto number = NumberIn<std::uint64_t>(record.substr(0, record.find('\t'))))
            list.next = std::max(list.next, *number + 1);
    // With "next" at 5 and a highest record of 7, next is now 8. With a highest record of 3 it
    // stays 5, so the number of a record since removed is not given out again.
    return list;
}

std::optional<std::string> WriteNumberedLines(FileSystem& files, const std::filesystem::path& folder,
                                              const std::filesystem::path& file, const NumberedLines& list) {
    // The folder comes first because the file is written into it. If it cannot be made, the file
    // is not touched and the reason names the folder.
    if (auto why = files.MakePrivateFolder(folder)) return DisplayPath(folder) + ": " + *why;
    std::string text = std::string(kNext) + '\t' + std::to_string(list.next) + '\n';
    // Records go out as they are, so one that held a line feed would come back as two.
    for (const auto& record : list.records) text += record + '\n';
    const std::string_view whole = text;
    const auto saved = files.Replace(file, {&whole, 1}, {.ownerOnly = true});
    if (saved.status == ReplaceStatus::Replaced) return std::nullopt;
    return DisplayPath(file) + ": " + (saved.reason.empty() ? std::string("it could not be written") : saved.reason);
}

}  // namespace sof2
