// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#include "operations/dialogs.h"
#include "platform/file_system.h"
#include "store/line_store.h"

namespace sof2 {

// Tells the user what kept a load from reading an existing file; true when
// it read, or found no file.
bool ReportLoad(const LoadOutcome& outcome, const std::filesystem::path& path, Dialogs& dialogs);

// Tells the user which file could not be written and why; true when it was.
// Where the folder takes new files only from administrators, the user may
// start the program again as one.
bool ReportSave(const ReplaceOutcome& outcome, const std::filesystem::path& path, Dialogs& dialogs,
                Elevation& elevation);

// LoadLines, telling the user when an existing file cannot be read or is not
// an ordinary file; false then, and buffer is as it was.
bool LoadAndReport(LineBuffer& buffer, const std::filesystem::path& path, Dialogs& dialogs, FileSystem& files);

// SaveLines, telling the user which file could not be written and why; false
// then, and the old file is whole. Where the folder takes new files only from
// administrators, the user may start the program again as one.
bool SaveAndReport(const LineBuffer& buffer, const std::filesystem::path& path, Dialogs& dialogs,
                   const FileAccess& access);

}  // namespace sof2
