// One pass of the match loop in the full arena on the sample install (the per-tick steps and
// the whole draw sequence, composed and presented) with six wrestlers fighting, once the
// entrance scene is over. An iteration is a batch of passes, so that one iteration already
// takes long enough and the names stay as they are; the figures are in the counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "ArenaBench.h"
#include "FrameTiming.h"
#include "PeakMemory.h"

namespace {

// Ticks of play before the timing starts: the wrestlers have left their corners.
constexpr int kTicksBeforeTiming = 120;
constexpr int kGlBatch = 300;
constexpr int kRecordingBatch = 10000;

// The match ends only by its ten-minute limit. Each batch starts the clock again from where the
// timing began, so no number of batches reaches the limit.
class TimedMatch {
public:
    TimedMatch(benchmark::State& state, bool gl) : state_(state), arena_(gl) {
        ready_ = arena_.StartMatch(kTicksBeforeTiming);
        if (!ready_) state_.SkipWithError("the match did not reach its play state");
        clock_ = arena_.Game().rules.matchClock;
    }
    ~TimedMatch() {
        if (ready_ && arena_.Match().State() != bex::RootState::kPlayHall)
            state_.SkipWithError("the match left its play state during the run");
    }

    bool ready() const { return ready_; }
    void StartBatch() { arena_.Game().rules.matchClock = clock_; }
    void Frame() { arena_.Match().Frame(); }
    bex::RenderDevice& Device() { return *arena_.Game().app.Device(); }

private:
    benchmark::State& state_;
    bench::BenchArena arena_;
    bool ready_ = false;
    float clock_ = 0;
};

// frame_ms is the median over the frames, each timed until the device has finished drawing
// it; the rasteriser's threads and the cores are set by scripts/run-benchmarks.sh.
void ArenaFrameGl(benchmark::State& state) {
    TimedMatch match(state, true);
    if (!match.ready()) return;
    state.SetLabel(bench::GlServices::Renderer());
    bex::RenderDevice& device = match.Device();
    std::vector<double> frameMs;
    for (auto _ : state) {
        match.StartBatch();
        bench::TimeFinishedFrames(
            device, kGlBatch, [&] { match.Frame(); }, frameMs);
    }
    state.counters["frame_ms"] = bench::MedianMs(frameMs);
    bench::GlServices::ReportFrameCounts(state, device);
    ReportPeakMemory(state);
}
BENCHMARK(ArenaFrameGl)->Name("ArenaFrame/GL")->Unit(benchmark::kSecond);

void ArenaFrameRecording(benchmark::State& state) {
    TimedMatch match(state, false);
    if (!match.ready()) return;
    std::chrono::duration<double> took{};
    for (auto _ : state) {
        match.StartBatch();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRecordingBatch; ++i)
            match.Frame();
        took += std::chrono::steady_clock::now() - start;
    }
    // Frames per second of wall time.
    state.counters["frames_per_s"] =
        static_cast<double>(state.iterations()) * kRecordingBatch / took.count();
    ReportPeakMemory(state);
}
BENCHMARK(ArenaFrameRecording)->Name("ArenaFrame/Recording")->Unit(benchmark::kSecond);

}  // namespace
