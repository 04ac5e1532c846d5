// SPDX-License-Identifier: MIT
// The game looked for as a player who runs many games through Proton keeps
// them: a Steam library of 80 or 200 prefixes, each system.reg 1.5 to 4 MB,
// the game in the last one searched; against reading the same files.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "bench_files.h"
#include "launchers/game_keys.h"
#include "launchers/game_places.h"
#include "startup/installations.h"
#include "support/temp_folder.h"

namespace sof2::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kLargestLibrary = 200;
constexpr std::size_t kSmallest = 1'500'000;
constexpr std::size_t kLargest = 4'000'000;

// A prefix's system.reg of about that many bytes as Wine writes it: class
// registrations mostly, a value in hex over several lines now and then; the
// game's key at its end when withGame.
std::string SystemReg(std::size_t bytes, bool withGame, std::size_t seed) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n";
    for (std::size_t n = seed * 100000; text.size() < bytes; ++n) {
        text += "\n[Software\\\\Classes\\\\CLSID\\\\{" + std::to_string(10000000 + n) +
                "-0000-0000-C000-000000000046}\\\\InprocServer32] 1700000000\n#time=1d9a0b0c0d0e0f0\n"
                "@=\"C:\\\\windows\\\\system32\\\\ole32.dll\"\n\"ThreadingModel\"=\"Both\"\n";
        if (n % 8 == 0)
            text +=
                "\"Data\"=hex:01,00,00,00,2a,00,00,00,5c,00,00,00,00,00,00,00,01,00,00,00,2a,00,00,00,\\\n"
                "  5c,00,00,00,00,00,00,00,01,00,00,00,2a,00,00,00,5c,00,00,00,00,00,00,00\n";
    }
    if (withGame)
        text +=
            "\n[Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II - Double Helix] 1700000000\n"
            "#time=1da2c4e5f6a7b8c\n\"InstallPath\"=\"C:\\\\Games\\\\SOF2\"\n";
    return text;
}

// Steam's library in a home folder of its own: ~/.steam/steam a link to
// ~/.local/share/Steam, whose list of libraries names its own folder.
struct Library {
    fs::path home;
    std::vector<fs::path> files;
    double megabytes = 0;
};

// The 200 prefixes' files are written once; a smaller library links some of
// them, of every size, and the game's file, so both share the same bytes.
const Library& LibraryOf(std::size_t prefixes) {
    static std::map<std::size_t, Library> libraries;
    static std::vector<fs::path> pool;
    if (const auto made = libraries.find(prefixes); made != libraries.end()) return made->second;
    const fs::path folder = BenchFolder() / "lookup";
    if (pool.empty()) {
        fs::create_directories(folder / "pool");
        for (std::size_t i = 0; i < kLargestLibrary; ++i) {
            const bool game = i + 1 == kLargestLibrary;
            const std::size_t bytes = game ? kLargest : kSmallest + (kLargest - kSmallest) * i / kLargestLibrary;
            pool.push_back(folder / "pool" / (std::to_string(i) + ".reg"));
            test::WriteBytes(pool.back(), SystemReg(bytes, game, i));
        }
    }
    Library library{folder / ("home" + std::to_string(prefixes)), {}, 0};
    const fs::path steam = library.home / ".local" / "share" / "Steam";
    fs::remove_all(library.home);
    for (std::size_t i = 0; i < prefixes; ++i) {
        // The game's prefix last in name order, and so searched last.
        const fs::path& source = i + 1 == prefixes ? pool.back() : pool[i * kLargestLibrary / prefixes];
        const fs::path prefix = steam / "steamapps" / "compatdata" / std::to_string(1000000 + i) / "pfx";
        fs::create_directories(prefix / "drive_c");
        fs::create_hard_link(source, prefix / "system.reg");
        library.files.push_back(prefix / "system.reg");
        library.megabytes += static_cast<double>(fs::file_size(source)) / 1e6;
    }
    test::WriteBytes(steam / "steamapps" / "libraryfolders.vdf",
                     "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.string() + "\"\n\t}\n}\n");
    fs::create_directories(library.home / ".steam");
    fs::create_directory_symlink(steam, library.home / ".steam" / "steam");
    return libraries.emplace(prefixes, std::move(library)).first->second;
}

// What reading the files costs: each read whole, as cat reads it.
void ReadEach(const std::vector<fs::path>& files) {
    static char block[1 << 17];
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        Require(fd >= 0);
        while (::read(fd, block, sizeof block) > 0) {}
        ::close(fd);
    }
}

// What the command line's lookup costs: the places looked for as `where`
// looks for them, the one installation found.
void LookUp(const Library& library) {
    ::setenv("HOME", library.home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (library.home / ".config").c_str(), 1);
    ::unsetenv("WINEPREFIX");
    const auto places = MakeSystemGamePlaces(GameKeys(), SystemFiles());
    Require(FindInstallations(*places).size() == 1);
}

double ProcessorSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Each iteration reads the files and then looks the game up among them, so
// that both meet the same machine; the time shown is the lookup's.
void BM_FindTheGame(benchmark::State& state) {
    const Library& library = LibraryOf(static_cast<std::size_t>(state.range(0)));
    double reading = 0;
    double lookup = 0;
    double processor = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        ReadEach(library.files);
        reading += std::chrono::duration<double>(Clock::now() - start).count();
        const double processorBefore = ProcessorSeconds();
        start = Clock::now();
        LookUp(library);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        processor += ProcessorSeconds() - processorBefore;
        lookup += seconds;
        state.SetIterationTime(seconds);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["reading_ms"] = benchmark::Counter(reading * 1000 / iterations);
    state.counters["lookup_cpu_ms"] = benchmark::Counter(processor * 1000 / iterations);
    state.counters["x_reading"] = benchmark::Counter(lookup / reading);
    state.counters["MB"] = benchmark::Counter(library.megabytes);
}
BENCHMARK(BM_FindTheGame)->Arg(80)->Arg(200)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sof2::bench
