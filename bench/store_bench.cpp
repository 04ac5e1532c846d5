#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "config/line_store.h"
#include "copy_baseline.h"
#include "paired.h"

namespace sof2::bench {
namespace {

void BM_CopyBaseline(benchmark::State& state) {
    const auto from = ConfigOfLines(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        if (!CopyThroughTemporary(from, BenchFolder() / "baseline.cfg")) state.SkipWithError("copy failed");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CopyBaseline)->Apply(SetUp)->UseRealTime();

void LoadOnly(std::size_t lines) {
    FailingDialogs dialogs;
    LineBuffer buffer;
    LoadLines(buffer, ConfigOfLines(lines), dialogs);
    benchmark::DoNotOptimize(buffer);
}
void BM_LoadLines(benchmark::State& state) { Paired(state, LoadOnly); }
BENCHMARK(BM_LoadLines)->Apply(SetUpPaired);

// The buffer is loaded once; only the save is timed.
void SaveOnly(std::size_t lines) {
    static std::size_t loadedLines = 0;
    static LineBuffer buffer;
    FailingDialogs dialogs;
    if (loadedLines != lines) {
        buffer.clear();
        LoadLines(buffer, ConfigOfLines(lines), dialogs);
        loadedLines = lines;
    }
    SaveLines(buffer, BenchFolder() / "saved.cfg", dialogs);
}
void BM_SaveLines(benchmark::State& state) {
    SaveOnly(static_cast<std::size_t>(state.range(0)));  // loads outside the timing
    Paired(state, SaveOnly);
}
BENCHMARK(BM_SaveLines)->Apply(SetUpPaired);

// The store's share of every pass that rewrites the file: read, then write back.
void LoadThenSave(std::size_t lines) {
    FailingDialogs dialogs;
    LineBuffer buffer;
    LoadLines(buffer, ConfigOfLines(lines), dialogs);
    SaveLines(buffer, BenchFolder() / "rewritten.cfg", dialogs);
}
void BM_LoadThenSave(benchmark::State& state) { Paired(state, LoadThenSave); }
BENCHMARK(BM_LoadThenSave)->Apply(SetUpPaired);

}  // namespace
}  // namespace sof2::bench
