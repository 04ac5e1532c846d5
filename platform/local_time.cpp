// SPDX-License-Identifier: MIT
#include "platform/local_time.h"

namespace sof2 {

// Formats a moment as local date and time, or as its plain number when either conversion step
// fails.
std::string LocalTimeText(std::int64_t time) {
    std::tm local{};
    char text[32];
    if (!ToLocalTime(static_cast<std::time_t>(time), local) ||
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0)
        return std::to_string(time);
    return text;
}

}  // namespace sof2
