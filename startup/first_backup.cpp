// SPDX-License-Identifier: MIT
#include "startup/first_backup.h"

#include "launchers/game_keys.h"
#include "operations/file_reports.h"

namespace sof2 {

bool BackupMade(Registry& registry) { return !registry.ReadRegString(kOwnKey, kBackupRecordValue).empty(); }

void KeepFirstBackup(Registry& registry, const LineBuffer& old, const std::filesystem::path& backupFile,
                     Dialogs& dialogs, const FileAccess& access) {
    SaveAndReport(old, backupFile, dialogs, access);
    registry.WriteRegString(kOwnKey, kBackupRecordValue, "Yes");
}

}  // namespace sof2
