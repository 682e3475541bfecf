#pragma once
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

// The process's peak resident size so far in MB (VmHWM of /proc/self/status), 0 where the
// file is not there.
inline double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

// Every benchmark reports the process's peak resident memory so far, so one results file holds
// the memory figure beside the speed figure.
inline void ReportPeakMemory(benchmark::State& state) {
    state.counters["peak_rss_mb"] = PeakResidentMb();
}
