// SPDX-License-Identifier: MIT
#include "platform/file_stamp_windows.h"

#include <cstdint>

namespace sof2 {

FileStamp StampFrom(const BY_HANDLE_FILE_INFORMATION& info) {
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined.
    const auto written =
        (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    constexpr std::uint64_t kTicksPerSecond = 10'000'000;  // FILETIME counts 100 ns
    // From 1601, where FILETIME counts, to 1970, where a stamp does.
    constexpr std::int64_t kSecondsTo1970 = 11'644'473'600;
    // In FileStamp's member order. A time 15,000,000 ticks past 1970 gives 1 second and 5,000,000
    // left over, times 100 is 500,000,000 ns. The cast to signed comes before the subtraction, so
    // times before 1970 turn negative instead of wrapping.
    return FileStamp{info.dwVolumeSerialNumber,
                     (static_cast<std::uintmax_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                     (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
                     static_cast<std::int64_t>(written / kTicksPerSecond) - kSecondsTo1970,
                     static_cast<std::int64_t>(written % kTicksPerSecond * 100)};
}

}  // namespace sof2
