// SPDX-License-Identifier: MIT
#include "platform/heap.h"

#include <malloc.h>

namespace sof2 {

void KeepFreedMemoryForReuse() {
    // Fixed thresholds also stop glibc from tuning them by the last free.
    constexpr int kKeep = 64 << 20;
    constexpr int kLargestFromHeap = 32 << 20;  // glibc's own ceiling for it
    mallopt(M_TRIM_THRESHOLD, kKeep);
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    // The lines of a file are freed by the thousand; kept in fast bins they
    // would have to be merged again at the next large block.
    mallopt(M_MXFAST, 0);
}

}  // namespace sof2
