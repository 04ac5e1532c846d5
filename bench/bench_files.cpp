// SPDX-License-Identifier: MIT
#include "bench_files.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "support/generated_config.h"
#include "support/joined_lines.h"

namespace sof2::bench {
namespace {

// Leaves through std::exit instead of throwing, so local objects are not unwound but static ones
// are still destroyed: the Folder in BenchFolder, once made, clears its temporary folder on this
// path too.
[[noreturn]] void Stop(const std::string& why) {
    std::fprintf(stderr, "benchmark stopped: %s\n", why.c_str());
    std::exit(1);
}

}  // namespace

// A folder made for the run is removed at its end; a chosen one is kept.
class Folder {
public:
    Folder() {
        const char* chosen = std::getenv("SOF2_BENCH_DIR");
        // A variable that is set but empty counts as not set, so the folder is then owned and
        // removed at the end.
        owned_ = !(chosen && *chosen);
        path_ = owned_ ? std::filesystem::temp_directory_path() / ("sof2bench-" + std::to_string(::getpid()))
                       : std::filesystem::path(chosen);
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        // The error_code overload keeps a file system error from being thrown out of a destructor.
        std::error_code ec;
        if (owned_) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool owned_ = false;
};

const std::filesystem::path& BenchFolder() {
    static const Folder folder;
    return folder.path();
}

std::filesystem::path ConfigOfLines(std::size_t lines) {
    static std::map<std::size_t, std::filesystem::path> written;
    // An empty path marks a line count whose file is not written yet.
    auto& path = written[lines];
    if (path.empty()) {
        path = BenchFolder() / ("lines" + std::to_string(lines) + ".cfg");
        // Needs lines to be at least the size of kPlayerLines, as the subtraction is unsigned:
        // 1000 lines are 998 generated ones and the player's 2.
        const std::string bytes = test::GeneratedConfig(lines - kPlayerLines.size()) + test::JoinLines(kPlayerLines);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) Stop("cannot write " + path.string());
    }
    return path;
}

void Require(bool succeeded) {
    if (!succeeded) Stop("a timed step failed");
}

}  // namespace sof2::bench
