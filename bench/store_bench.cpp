#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_files.h"
#include "config/line_store.h"
#include "copy_baseline.h"

namespace sof2::bench {
namespace {

using Clock = std::chrono::steady_clock;

void SetUp(benchmark::internal::Benchmark* b) {
    for (const long lines : kLineCounts) b->Arg(lines);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

// A fixed count: with manual time, a fast operation would otherwise run
// until its own time adds up, paying a slow copy each round.
void SetUpPaired(benchmark::internal::Benchmark* b) { SetUp(b->UseManualTime()->Iterations(40)); }

double SecondsOf(void (*run)(std::size_t), std::size_t lines) {
    const auto start = Clock::now();
    run(lines);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every iteration copies the file the plain way and then runs the operation,
// so that both meet the same disk load; the time shown is the operation's,
// and x_baseline is its total over the copies' total.
void Paired(benchmark::State& state, void (*operation)(std::size_t)) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    double baseline = 0;
    double measured = 0;
    for (auto _ : state) {
        baseline += SecondsOf(
            [](std::size_t n) {
                if (!CopyThroughTemporary(ConfigOfLines(n), BenchFolder() / "baseline.cfg")) std::abort();
            },
            lines);
        const double seconds = SecondsOf(operation, lines);
        measured += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetComplexityN(state.range(0));
    state.counters["baseline_ms"] = benchmark::Counter(baseline * 1000 / static_cast<double>(state.iterations()));
    state.counters["x_baseline"] = benchmark::Counter(measured / baseline);
}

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
    benchmark::DoNotOptimize(buffer.data());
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
