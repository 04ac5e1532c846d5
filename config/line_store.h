#pragma once

#include <filesystem>

#include "config/dialogs.h"
#include "config/line_buffer.h"

namespace sof2 {

// True for an existing ordinary file; false for empty text and for a folder.
bool FileExists(const std::filesystem::path& path);

// Appends the file's lines to buffer; a missing file appends nothing and
// counts as read. An existing file that cannot be read is reported through
// dialogs, leaves buffer as it was, and gives false.
bool LoadLines(LineBuffer& buffer, const std::filesystem::path& path, Dialogs& dialogs);

// Replaces the file by the entries, each followed by CR LF. On any failure the
// old file stays whole, the user is told, and the result is false.
bool SaveLines(const LineBuffer& buffer, const std::filesystem::path& path, Dialogs& dialogs);

}  // namespace sof2
