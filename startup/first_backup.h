// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#include "operations/notes.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "store/line_buffer.h"

namespace sof2 {

// The backup record: a value of the program's own key beside the game's
// keys, written once the first-run backup is made.
inline constexpr char kBackupRecordValue[] = "MadeBackUp";

// Whether the installation whose keys registry holds has had its first-run
// backup, sof2mp.cfg_old.
bool BackupMade(Registry& registry);

// Writes old, ConfigFile's lines as read before any change, to backupFile and
// records the backup as made. A failed copy is noted; it is recorded
// all the same, so that a read-only BackupFile is not tried every time.
void KeepFirstBackup(Registry& registry, const LineBuffer& old, const std::filesystem::path& backupFile, Notes& notes,
                     const FileAccess& access);

}  // namespace sof2
