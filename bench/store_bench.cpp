#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "config/line_store.h"
#include "copy_baseline.h"

namespace sof2::bench {
namespace {

void SetUp(benchmark::internal::Benchmark* b) {
    for (const long lines : kLineCounts) b->Arg(lines);
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
}

void ReportSize(benchmark::State& state, const std::filesystem::path& file) {
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(file)));
}

// What every rewrite is measured against.
void BM_CopyBaseline(benchmark::State& state) {
    const auto from = ConfigOfLines(static_cast<std::size_t>(state.range(0)));
    const auto to = BenchFolder() / "baseline.cfg";
    for (auto _ : state)
        if (!CopyThroughTemporary(from, to)) state.SkipWithError("copy failed");
    ReportSize(state, from);
}
BENCHMARK(BM_CopyBaseline)->Apply(SetUp);

void BM_LoadLines(benchmark::State& state) {
    const auto from = ConfigOfLines(static_cast<std::size_t>(state.range(0)));
    FailingDialogs dialogs;
    for (auto _ : state) {
        LineBuffer buffer;
        LoadLines(buffer, from, dialogs);
        benchmark::DoNotOptimize(buffer.data());
    }
    ReportSize(state, from);
}
BENCHMARK(BM_LoadLines)->Apply(SetUp);

void BM_SaveLines(benchmark::State& state) {
    const auto from = ConfigOfLines(static_cast<std::size_t>(state.range(0)));
    const auto to = BenchFolder() / "saved.cfg";
    FailingDialogs dialogs;
    LineBuffer buffer;
    LoadLines(buffer, from, dialogs);
    for (auto _ : state) SaveLines(buffer, to, dialogs);
    ReportSize(state, from);
}
BENCHMARK(BM_SaveLines)->Apply(SetUp);

// The store's share of every pass that rewrites the file: read, then write back.
void BM_LoadThenSave(benchmark::State& state) {
    const auto from = ConfigOfLines(static_cast<std::size_t>(state.range(0)));
    const auto to = BenchFolder() / "rewritten.cfg";
    FailingDialogs dialogs;
    for (auto _ : state) {
        LineBuffer buffer;
        LoadLines(buffer, from, dialogs);
        SaveLines(buffer, to, dialogs);
    }
    ReportSize(state, from);
}
BENCHMARK(BM_LoadThenSave)->Apply(SetUp);

}  // namespace
}  // namespace sof2::bench
