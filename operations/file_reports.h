// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#include "operations/notes.h"
#include "platform/file_system.h"
#include "store/line_store.h"

namespace sof2 {

// Notes what kept a load from reading an existing file; true when it read,
// or found no file.
bool ReportLoad(const LoadOutcome& outcome, const std::filesystem::path& path, Notes& notes);

// Notes which file could not be written and why; true when it was. Where the
// folder takes new files only from administrators, and elevation can help,
// the notes offer to start the program again as one.
bool ReportSave(const ReplaceOutcome& outcome, const std::filesystem::path& path, Notes& notes, Elevation& elevation);

// LoadLines, noting when an existing file cannot be read or is not an
// ordinary file; false then, and buffer is as it was.
bool LoadAndReport(LineBuffer& buffer, const std::filesystem::path& path, Notes& notes, FileSystem& files);

// SaveLines, noting which file could not be written and why; false then, and
// the old file is whole.
bool SaveAndReport(const LineBuffer& buffer, const std::filesystem::path& path, Notes& notes, const FileAccess& access);

}  // namespace sof2
