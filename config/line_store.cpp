/*
 * Moves a file between the disk and a line buffer, telling the user of a failure through dialogs,
 * so that a caller only has to stop on false. Loading reads the whole file before splitting it;
 * saving joins all entries before replacing it.
 */
#include "config/line_store.h"

#include "config/line_split.h"
#include "platform/files.h"

namespace sof2 {

bool FileExists(const std::filesystem::path& path) { return IsOrdinaryFile(path); }

bool LoadLines(LineBuffer& buffer, const std::filesystem::path& path, Dialogs& dialogs) {
    // A folder fails this test too and counts as read, with no lines.
    if (!FileExists(path)) return true;
    const auto read = ReadWholeFile(path);
    if (!read.ok) {
        dialogs.Message("error: could not read the file\r\n\r\n" + DisplayPath(path) + "\r\n\r\n" + read.reason +
                        "\r\n\r\nNothing was changed.");
        return false;
    }
    // Lines go after what buffer already holds, so pass an empty one to get the file alone.
    AppendLines(buffer, read.bytes);
    return true;
}

bool SaveLines(const LineBuffer& buffer, const std::filesystem::path& path, Dialogs& dialogs) {
    const auto outcome = ReplaceFileAtomically(path, JoinLines(buffer));
    switch (outcome.status) {
    case ReplaceStatus::Replaced:
        return true;
    case ReplaceStatus::ReadOnly:
        dialogs.Message("error: uncheck read-only\r\n\r\n" + DisplayPath(path));
        return false;
    case ReplaceStatus::Failed:
        break;
    }
    dialogs.Message("error: could not write the file\r\n\r\n" + DisplayPath(path) + "\r\n\r\n" + outcome.reason +
                    "\r\n\r\nThe file was left as it was.");
    return false;
}

}  // namespace sof2
