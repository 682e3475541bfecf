// The peak resident size of a process that plays one six-wrestler match in the full arena, from
// state 33 through the entrance scene, some play, the decision of the time limit and the result
// to the front end, with the pictures decoded and the memory allocated as the game does. A
// program of its own, one device per process: the peak is the whole process's, so nothing else
// may have run in it first (scripts/run-benchmarks.sh runs it once per device).
#include <benchmark/benchmark.h>

#include "ArenaBench.h"
#include "PeakMemory.h"
#include "platform/host/HostAllocator.h"

namespace {

constexpr int kTicksBeforeDecision = 600;
constexpr int kFramesToFrontEnd = 5000;

// The device of the first match this process ran; -1 before it.
int deviceRun = -1;

void ArenaMatchMemory(benchmark::State& state, bool gl) {
    if (deviceRun >= 0 && deviceRun != static_cast<int>(gl)) {
        state.SkipWithError("one device per process: choose one with --benchmark_filter");
        return;
    }
    deviceRun = static_cast<int>(gl);
    bex::KeepLargeBlocksReturnable();
    for (auto _ : state) {
        bench::BenchArena arena(gl, bench::BenchArena::Pictures::OwnDecoder);
        if (!arena.StartMatch(kTicksBeforeDecision)) {
            state.SkipWithError("the match did not reach its play state");
            return;
        }
        arena.Match().ForceDecision();
        if (!arena.Match().RunUntilState(bex::RootState::kMenu, kFramesToFrontEnd)) {
            state.SkipWithError("the match did not end at the front end");
            return;
        }
    }
    state.counters["peak_rss_mb"] = PeakResidentMb();
}
// A run shorter than half a second is repeated by Google Benchmark; the matches after the first
// start from a released game, and the peak stays within about 1 MB of one match's.
BENCHMARK_CAPTURE(ArenaMatchMemory, GL, true)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ArenaMatchMemory, Recording, false)->Unit(benchmark::kSecond);

}  // namespace
