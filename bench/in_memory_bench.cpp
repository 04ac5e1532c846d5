// SPDX-License-Identifier: MIT
// The work of the passes without the file: the parts that the disk does not
// touch, where a change in the code shows without the noise of a flush.
#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "binds/viewer_scan.h"
#include "paired.h"
#include "store/line_store.h"
#include "text/pattern_search.h"

namespace sof2::bench {
namespace {

LineBuffer Loaded(std::size_t lines) {
    LineBuffer loaded;
    Require(LoadLines(loaded, ConfigOfLines(lines)).ok());
    return loaded;
}

// The set-name pass's search: a long file holds its name line at the end.
void BM_SearchTheBytes(benchmark::State& state) {
    const LineBuffer loaded = Loaded(static_cast<std::size_t>(state.range(0)));
    const PatternSearch search("seta name ");
    for (auto _ : state) {
        std::size_t found = 0;
        loaded.ForEachLineHolding(search, [&](std::string_view) { ++found; });
        Require(found == 1);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SearchTheBytes)->Apply(SetUp);

// The viewer's items from a loaded buffer, freed again within the timing.
void BM_ScanBoundMessages(benchmark::State& state) {
    const LineBuffer loaded = Loaded(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto found = ScanBoundMessages(loaded);
        benchmark::DoNotOptimize(found);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScanBoundMessages)->Apply(SetUp);

}  // namespace
}  // namespace sof2::bench
