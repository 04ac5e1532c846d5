// SPDX-License-Identifier: MIT
#include "platform/heap.h"

namespace sof2 {

// The process heap keeps freed blocks for reuse without being told.
void KeepFreedMemoryForReuse() {}

}  // namespace sof2
