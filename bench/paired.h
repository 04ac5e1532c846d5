// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace sof2::bench {

// Each of kLineCounts, in milliseconds, with linear growth fitted.
void SetUp(benchmark::internal::Benchmark* b);

// SetUp for Paired: manual time and a fixed count of iterations.
void SetUpPaired(benchmark::internal::Benchmark* b);

// Every iteration runs prepare (untimed, when given), copies the file of that
// many lines the plain way and then runs the operation, so that the copy and
// the operation meet the same disk load. The time shown is the operation's;
// baseline_ms is the mean of the copies, x_baseline the ratio of the totals,
// and op_cpu_ms the operation's own processor time (the CPU column holds the
// copy's too).
void Paired(benchmark::State& state, void (*operation)(std::size_t), void (*prepare)(std::size_t) = nullptr);

}  // namespace sof2::bench
