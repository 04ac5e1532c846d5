// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace sof2 {

// A moment (seconds since 1970, UTC) as the player reads it, in the
// system's local time: "2026-12-13 21:05".
std::string LocalTimeText(std::int64_t time);

// The system's local time of a moment, thread-safe; false where it has none.
bool ToLocalTime(std::time_t time, std::tm& local);

}  // namespace sof2
