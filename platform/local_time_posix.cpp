// SPDX-License-Identifier: MIT
#include "platform/local_time.h"

namespace sof2 {

bool ToLocalTime(std::time_t time, std::tm& local) { return localtime_r(&time, &local) != nullptr; }

}  // namespace sof2
