// SPDX-License-Identifier: MIT
#include "startup/first_backup.h"

#include "launchers/game_places.h"
#include "operations/file_reports.h"

namespace sof2 {

bool BackupMade(Registry& registry) { return !registry.ReadRegString(kOwnKey, kBackupRecordValue).empty(); }

void KeepFirstBackup(Registry& registry, const LineBuffer& old, const std::filesystem::path& backupFile, Notes& notes,
                     const FileAccess& access) {
    // Written under its own lock too, where what a copy cut short left beside
    // it is cleared; it is written whole whatever the lock says.
    const auto lock = access.files.LockForEdit(backupFile);
    SaveAndReport(old, backupFile, notes, access);
    registry.WriteRegString(kOwnKey, kBackupRecordValue, "Yes");
}

}  // namespace sof2
