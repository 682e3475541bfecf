// Frame pacing of the frame limiter over the real clock on a still screen (no frame work):
// "frame_ms" is the median time from one frame boundary to the next, "spread_ms" the span
// from the 5th to the 95th percentile. The CPU column is the waiting thread's own CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "PeakMemory.h"
#include "platform/real/SdlClock.h"
#include "shell/loop/FrameLimiter.h"

namespace {

double Percentile(const std::vector<double>& sorted, double fraction) {
    const auto index = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

void BM_FrameLimiterRealClock(benchmark::State& state) {
    const auto frames = static_cast<size_t>(state.range(0));
    bex::SdlClock clock;
    std::vector<double> frameMs;
    for (auto _ : state) {
        bex::FrameLimiter limiter;
        limiter.Run(clock, nullptr);  // the first frame sets the boundary
        int64_t previous = limiter.LastBoundary();
        for (size_t frame = 0; frame < frames; ++frame) {
            limiter.Run(clock, [] {});
            frameMs.push_back(static_cast<double>(limiter.LastBoundary() - previous) / 1e6);
            previous = limiter.LastBoundary();
        }
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["frame_ms"] = Percentile(frameMs, 0.5);
    state.counters["spread_ms"] = Percentile(frameMs, 0.95) - Percentile(frameMs, 0.05);
    ReportPeakMemory(state);
}

BENCHMARK(BM_FrameLimiterRealClock)
    ->Arg(500)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
