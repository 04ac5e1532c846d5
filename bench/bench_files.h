// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>

#include "store/line_buffer.h"

namespace sof2::bench {

// The line counts every operation is timed at: small, the old 32,767-line
// limit, and far beyond it.
inline constexpr long kLineCounts[] = {1000, 32767, 200000};

// The folder the benchmarks work in: $SOF2_BENCH_DIR, or one under the
// system's temporary folder. Temporary files go beside their targets, so this
// decides the disk being measured.
const std::filesystem::path& BenchFolder();

// The lines a player's config ends in: the name line and one chat bind, of a
// key bound nowhere else.
inline const LineBuffer kPlayerLines = {"seta name \"^1old\"", "bind KP_5 \"say ^3gg\""};
inline constexpr const char* kKeyBoundOnce = "KP_5";
inline constexpr const char* kKeyBoundNowhere = "KP_END";

// A generated config of that many lines, ending in kPlayerLines; written once
// per run.
std::filesystem::path ConfigOfLines(std::size_t lines);

// Stops the run when a step it times did not succeed.
void Require(bool succeeded);

}  // namespace sof2::bench
