// SPDX-License-Identifier: MIT
#include "paired.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "bench_files.h"
#include "copy_baseline.h"

namespace sof2::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Processor time of the whole process, all threads together. Only the difference of two readings
// is used.
double ProcessorSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A steady clock does not jump when the system's time is set, so the difference is true elapsed
// time, waiting for the disk included.
double SecondsOf(void (*run)(std::size_t), std::size_t lines) {
    const auto start = Clock::now();
    run(lines);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void CopyTheBaseline(std::size_t lines) {
    if (!CopyThroughTemporary(ConfigOfLines(lines), BenchFolder() / "baseline.cfg")) std::abort();
}

}  // namespace

void SetUp(benchmark::internal::Benchmark* b) {
    // Each Arg adds a run of its own, which reads its line count back through state.range(0).
    for (const long lines : kLineCounts) b->Arg(lines);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

// A fixed count: with manual time, a fast operation would otherwise run
// until its own time adds up, paying a slow copy each round.
void SetUpPaired(benchmark::internal::Benchmark* b) { SetUp(b->UseManualTime()->Iterations(40)); }

void Paired(benchmark::State& state, void (*operation)(std::size_t), void (*prepare)(std::size_t)) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    // These are sums in seconds over all iterations; they become means and a ratio only after the
    // loop.
    double baseline = 0;
    double measured = 0;
    double processor = 0;
    for (auto _ : state) {
        // Runs before either clock is read, so its cost is in none of the figures.
        if (prepare) prepare(lines);
        baseline += SecondsOf(CopyTheBaseline, lines);
        // Read outside SecondsOf, so that reading the processor clock adds nothing to the
        // operation's elapsed time.
        const double processorBefore = ProcessorSeconds();
        const double seconds = SecondsOf(operation, lines);
        processor += ProcessorSeconds() - processorBefore;
        measured += seconds;
        // Gives the library the operation's time alone. It counts only for a benchmark registered
        // with manual time, as SetUpPaired does.
        state.SetIterationTime(seconds);
    }
    state.SetComplexityN(state.range(0));
    // A total of 2 seconds over 40 iterations shows as 50 ms.
    state.counters["baseline_ms"] = benchmark::Counter(baseline * 1000 / static_cast<double>(state.iterations()));
    state.counters["op_cpu_ms"] = benchmark::Counter(processor * 1000 / static_cast<double>(state.iterations()));
    // 3 seconds of the operation against 2 seconds of copies gives 1.5. Using totals keeps one
    // unusually quick copy from swaying the ratio as it would a mean of ratios.
    state.counters["x_baseline"] = benchmark::Counter(measured / baseline);
}

}  // namespace sof2::bench
