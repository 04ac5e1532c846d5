// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#include "platform/edit_lock.h"
#include "platform/win32_file_calls.h"

namespace sof2 {

// The edit lock of file (TakeEditLock) through calls; WindowsFiles'
// LockForEdit takes it.
LockOutcome TakeEditLock(const std::filesystem::path& file, const Win32FileCalls& calls);

}  // namespace sof2
