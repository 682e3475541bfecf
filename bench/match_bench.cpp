// The whole match frame of state 32 with two of the kit's wrestlers standing in the ring: the
// camera, the draws through the recording device, the music, one tick of the wrestlers, the
// items, ring, particles and effects, and the referee's pass. One frame is one tick.
#include <benchmark/benchmark.h>

#include "support/MatchDriver.h"

namespace {

void MatchTicks(benchmark::State& state) {
    bex::test::MatchDriver driver;
    driver.Start();
    if (!driver.RunUntilState(bex::RootState::kPlayHall, 20)) {
        state.SkipWithError("the match did not reach state 32");
        return;
    }
    const int ticks = driver.ticks;
    for (auto _ : state) {
        driver.Frame();
        // Neither record is wanted here, and over millions of frames they would only grow.
        driver.trace.clear();
        driver.stage.log.calls.clear();
    }
    if (driver.State() != bex::RootState::kPlayHall) state.SkipWithError("the match ended");
    state.counters["ticks_per_s"] =
        benchmark::Counter(driver.ticks - ticks, benchmark::Counter::kIsRate);
}
BENCHMARK(MatchTicks)->Arg(2)->UseRealTime();

}  // namespace
