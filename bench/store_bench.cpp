// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "copy_baseline.h"
#include "paired.h"
#include "store/line_store.h"

namespace sof2::bench {
namespace {

void BM_CopyBaseline(benchmark::State& state) {
    // Fetched before the loop, so that generating the config is not timed.
    const auto from = ConfigOfLines(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        if (!CopyThroughTemporary(from, BenchFolder() / "baseline.cfg")) state.SkipWithError("copy failed");
    state.SetComplexityN(state.range(0));
}
// Real time, because the copy spends much of its time waiting for the disk, which processor time
// leaves out.
BENCHMARK(BM_CopyBaseline)->Apply(SetUp)->UseRealTime();

void LoadOnly(std::size_t lines) {
    LineBuffer buffer;
    Require(LoadLines(buffer, ConfigOfLines(lines)).ok());
    // Keeps the compiler from dropping a result that nothing else reads.
    benchmark::DoNotOptimize(buffer);
}
void BM_LoadLines(benchmark::State& state) { Paired(state, LoadOnly); }
BENCHMARK(BM_LoadLines)->Apply(SetUpPaired);

// The buffer is loaded once; only the save is timed.
void SaveOnly(std::size_t lines) {
    // Both outlive the call: the buffer is loaded again only when the line count differs from the
    // last one, so repeated calls of one size cost a save alone.
    static std::size_t loadedLines = 0;
    static LineBuffer buffer;
    if (loadedLines != lines) {
        // Each size starts from an empty buffer, as in LoadOnly.
        buffer = LineBuffer();
        Require(LoadLines(buffer, ConfigOfLines(lines)).ok());
        loadedLines = lines;
    }
    Require(SaveLines(buffer, BenchFolder() / "saved.cfg").status == ReplaceStatus::Replaced);
}
void BM_SaveLines(benchmark::State& state) {
    // This call also leaves a saved.cfg behind, so that every timed save replaces an existing
    // file.
    SaveOnly(static_cast<std::size_t>(state.range(0)));  // loads outside the timing
    Paired(state, SaveOnly);
}
BENCHMARK(BM_SaveLines)->Apply(SetUpPaired);

// The store's share of every pass that rewrites the file: read, then write back.
void LoadThenSave(std::size_t lines) {
    // A new buffer each time, so that the load is paid in every iteration, unlike in SaveOnly. The
    // result goes to another file, which leaves the shared config as it was.
    LineBuffer buffer;
    Require(LoadLines(buffer, ConfigOfLines(lines)).ok());
    Require(SaveLines(buffer, BenchFolder() / "rewritten.cfg").status == ReplaceStatus::Replaced);
}
void BM_LoadThenSave(benchmark::State& state) { Paired(state, LoadThenSave); }
BENCHMARK(BM_LoadThenSave)->Apply(SetUpPaired);

}  // namespace
}  // namespace sof2::bench
