// Opening and reading every file of a 1000-file archive, against plain reads of the same
// bytes from loose files. The "ratio" counter is archive time over loose time (target: 1.2).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "DataWriter.h"
#include "PeakMemory.h"
#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/app/StartUp.h"
#include "shell/files/FileInterface.h"

namespace {

constexpr int kFileCount = 1000;

// Text files of short lines and binary files, 200 bytes to 16 KiB.
std::vector<uint8_t> Contents(int index) {
    // The remainder is taken before the 200 is added, so sizes stay within 200 to 16383: index 1
    // gives 8119, and index 3 gives 23757 % 16184 + 200 = 7773.
    const size_t size = 200 + static_cast<size_t>(index) * 7919 % 16184;
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // Odd indexes are binary; even ones are text, with a newline as every 40th byte.
        bytes[i] =
            index % 2 ? static_cast<uint8_t>(i * 31 + index) : (i % 40 == 39 ? '\n' : 'a' + i % 26);
    }
    return bytes;
}

// Holds the same 1000 files twice under one temporary directory, packed in an archive and loose.
// paths and loose run in the same order, so both readers meet equal contents at equal positions.
struct BenchInstall {
    BenchInstall() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kovbex-bench-XXXXXX").string();
        // mkdtemp writes the final name into pattern, so root can be taken only afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        datakit::ArchiveContent archive{"BENCH", "BENCH.XPK", {}};
        for (int i = 0; i < kFileCount; ++i) {
            const std::string path =
                "Folder" + std::to_string(i % 10) + "\\File" + std::to_string(i) + ".dat";
            archive.files.push_back({path, Contents(i)});
            paths.push_back("BENCH\\" + path);
            loose.push_back((root / "loose" / ("file" + std::to_string(i) + ".dat")).string());
            datakit::WriteFile(root, "loose/file" + std::to_string(i) + ".dat",
                               archive.files.back().bytes);
        }
        // The archive set has to be on disk before InitArchive runs on the game below.
        datakit::WriteArchiveSet(root, {archive});
        platform = std::make_unique<bex::NullPlatform>(root.string() + "/");
        game = std::make_unique<bex::GameContext>(platform->Services());
        if (!bex::InitArchive(*game)) std::abort();
    }
    ~BenchInstall() {
        // The game goes before the directory it was started on is removed. The error code keeps
        // remove_all from throwing out of a destructor.
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::filesystem::path root;
    std::vector<std::string> paths;
    std::vector<std::string> loose;
    // Declared before game, which is built on its services, and so destroyed after it.
    std::unique_ptr<bex::NullPlatform> platform;
    std::unique_ptr<bex::GameContext> game;
};

// Built on the first call and shared by both benchmarks, so the files are written once and removed
// at process exit.
BenchInstall& Install() {
    static BenchInstall install;
    return install;
}

// Takes each file in a single read, so the buffer must be at least as large as the largest file.
// The returned total lets the caller compare it with the loose pass.
size_t ReadArchive(const BenchInstall& install, const char* mode, std::vector<uint8_t>& buffer) {
    size_t total = 0;
    for (const std::string& path : install.paths) {
        bex::XpkFile* file = bex::FileOpen(path.c_str(), mode);
        total += bex::FileRead(buffer.data(), 1, buffer.size(), file);
        bex::FileClose(file);
    }
    return total;
}

size_t ReadLoose(const BenchInstall& install, const char* mode, std::vector<uint8_t>& buffer) {
    size_t total = 0;
    for (const std::string& path : install.loose) {
        FILE* file = std::fopen(path.c_str(), mode);
        total += std::fread(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
    }
    return total;
}

// Each iteration reads the whole set both ways back to back, so a change in machine load tends to
// touch both times. The install is made before the loop and stays out of the figures.
void ArchiveAgainstLoose(benchmark::State& state, const char* archiveMode, const char* looseMode) {
    BenchInstall& install = Install();
    std::vector<uint8_t> buffer(64 * 1024);
    using Clock = std::chrono::steady_clock;
    Clock::duration archiveTime{}, looseTime{};
    size_t bytes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        bytes += ReadArchive(install, archiveMode, buffer);
        const auto middle = Clock::now();
        // Adding one total and subtracting the other leaves 0 when they agree; unsigned
        // wrap-around in between does no harm. Only sizes are compared, not contents.
        bytes -= ReadLoose(install, looseMode, buffer);
        const auto end = Clock::now();
        archiveTime += middle - start;
        looseTime += end - middle;
    }
    if (bytes != 0) state.SkipWithError("archive and loose files differ in size");
    const double archive = std::chrono::duration<double>(archiveTime).count();
    const double loose = std::chrono::duration<double>(looseTime).count();
    // With 0.6 s for the archive and 0.5 s for the loose files, the ratio is 1.2.
    state.counters["ratio"] = loose > 0 ? archive / loose : 0;
    state.counters["archive_ms"] =
        benchmark::Counter(archive * 1e3 / static_cast<double>(state.iterations()));
    state.counters["loose_ms"] =
        benchmark::Counter(loose * 1e3 / static_cast<double>(state.iterations()));
    ReportPeakMemory(state);
}

void BM_ArchiveBinary(benchmark::State& state) {
    ArchiveAgainstLoose(state, "rb", "rb");
}
// On POSIX systems fopen treats "r" and "rb" alike, so the loose side does the same work in both
// benchmarks.
void BM_ArchiveText(benchmark::State& state) {
    ArchiveAgainstLoose(state, "r", "r");
}

// The time Google Benchmark prints covers both passes together; the separate times are in the
// counters.
BENCHMARK(BM_ArchiveBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveText)->Unit(benchmark::kMillisecond);

}  // namespace
