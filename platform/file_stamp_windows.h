// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include "platform/file_stamp.h"

namespace sof2 {

// A file's stamp from what Windows tells of it; its time counted from 1970,
// as on every system.
FileStamp StampFrom(const BY_HANDLE_FILE_INFORMATION& info);

}  // namespace sof2
