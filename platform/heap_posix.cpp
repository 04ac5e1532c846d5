#include "platform/heap.h"

#include <malloc.h>

namespace sof2 {

void KeepFreedMemoryForReuse() {
    // Fixed thresholds also stop glibc from tuning them by the last free.
    constexpr int kKeep = 64 << 20;
    constexpr int kLargestFromHeap = 32 << 20;  // glibc's own ceiling for it
    mallopt(M_TRIM_THRESHOLD, kKeep);
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
}

}  // namespace sof2
