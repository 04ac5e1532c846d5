// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>

#include "platform/file_stamp.h"

namespace sof2 {

// The stamp of what a stat or fstat call described.
FileStamp StampFromStat(const struct stat& info);

}  // namespace sof2
