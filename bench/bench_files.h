#pragma once

#include <cstddef>
#include <filesystem>

#include "config/dialogs.h"

namespace sof2::bench {

// The line counts every operation is timed at: small, the old 32,767-line
// limit, and far beyond it.
inline constexpr long kLineCounts[] = {1000, 32767, 200000};

// The folder the benchmarks work in: $SOF2_BENCH_DIR, or one under the
// system's temporary folder. Temporary files go beside their targets, so this
// decides the disk being measured.
const std::filesystem::path& BenchFolder();

// A generated config of that many lines, written once per run.
std::filesystem::path ConfigOfLines(std::size_t lines);

// Dialogs that stop the run: a benchmarked operation must not ask anything.
class FailingDialogs : public Dialogs {
public:
    void Message(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    std::string Prompt(const std::string& text, const std::string& defaultAnswer) override;
};

}  // namespace sof2::bench
