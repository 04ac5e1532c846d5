// SPDX-License-Identifier: MIT
#pragma once

namespace sof2 {

// Keeps the memory that a long file's lines free for the next operation. By
// default the C library hands it back to the system at once, and every load
// of a long file then pays a page fault for each page it touches, which costs
// more than reading and splitting the file. Call once, first thing in main.
void KeepFreedMemoryForReuse();

}  // namespace sof2
