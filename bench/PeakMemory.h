#pragma once
#include <benchmark/benchmark.h>
#include <sys/resource.h>

// Every benchmark reports the process's peak resident memory so far, so one results file holds
// the memory figure beside the speed figure.
inline void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
