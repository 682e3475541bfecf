// One whole headless match per iteration, from the set-up to the menus (state 160), with the
// time limit as the only way out (no pinfalls, no count-outs): 36000 ticks every time.
#include <benchmark/benchmark.h>

#include "MatchSetUps.h"
#include "PeakMemory.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace {

constexpr uint32_t kTimeLimitOnly = 0x0205;
constexpr int kFrameLimit = 40000;

void WholeMatch(benchmark::State& state) {
    datakit::MatchSetUp kit =
        state.range(0) == 6 ? datakit::SixWrestlerScenario() : datakit::PinfallScenario();
    kit.ruleWord = kTimeLimitOnly;
    bex::test::MatchDriver driver(kit);
    driver.SetRecording(false);
    int64_t ticks = 0;
    for (auto _ : state) {
        driver.Game().random.Reset();
        driver.Start();
        if (!driver.RunUntilState(bex::RootState::kMenu, kFrameLimit)) {
            state.SkipWithError("the match did not reach the menus");
            return;
        }
        ticks += driver.ticks;
        driver.NextMatch();
    }
    state.counters["ticks_per_s"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    ReportPeakMemory(state);
}
BENCHMARK(WholeMatch)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
