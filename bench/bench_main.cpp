// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/heap.h"

// Runs with the heap set up as the program sets it; --default-heap leaves the
// C library's defaults, to show what that setting is worth.
int main(int argc, char** argv) {
    bool defaultHeap = false;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--default-heap") == 0)
            defaultHeap = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (!defaultHeap) sof2::KeepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
