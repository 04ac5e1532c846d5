// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace sof2 {

// A list of the program's own, in its own folder: a record a line (tab
// fields, tab_fields.h, its number first), and on a line of its own the next
// number to give, so that a number is never given twice; the file is its
// user's alone.
struct NumberedLines {
    std::uint64_t next = 1;
    std::vector<std::string> records;
};

// The list as the file holds it; a missing or unreadable file holds none.
NumberedLines ReadNumberedLines(FileSystem& files, const std::filesystem::path& file);

// Writes the list whole into the folder, made the user's alone where it is
// not there; why not, where it could not be.
std::optional<std::string> WriteNumberedLines(FileSystem& files, const std::filesystem::path& folder,
                                              const std::filesystem::path& file, const NumberedLines& list);

}  // namespace sof2
