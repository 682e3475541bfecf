#pragma once
// One menu frame timed again and again at a hold: on the GL device (median `frame_ms`) and on
// the recording device (`frames_per_s`).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "FrameTiming.h"
#include "GlServices.h"
#include "HeldMenu.h"

namespace bench {

// Brings the menu to the hold to be timed; false when it cannot.
using HoldMenu = std::function<bool(HeldMenu&)>;

inline void HeldFrameGl(benchmark::State& state, const HoldMenu& hold) {
    constexpr int kGlBatch = 300;
    HeldMenu menu(state, true);
    if (!menu.ready() || !hold(menu) || !menu.ready()) return;
    state.SetLabel(GlServices::Renderer());
    bex::RenderDevice& device = *menu.G().app.Device();
    std::vector<double> frameMs;
    for (auto _ : state)
        TimeFinishedFrames(
            device, kGlBatch, [&] { menu.Frame(); }, frameMs);
    state.counters["frame_ms"] = MedianMs(frameMs);
    GlServices::ReportFrameCounts(state, device);
}

inline void HeldFrameRecording(benchmark::State& state, const HoldMenu& hold) {
    constexpr int kRecordingBatch = 5000;
    HeldMenu menu(state, false);
    if (!menu.ready() || !hold(menu) || !menu.ready()) return;
    std::chrono::duration<double> took{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRecordingBatch; ++i)
            menu.Frame();
        took += std::chrono::steady_clock::now() - start;
    }
    state.counters["frames_per_s"] =
        static_cast<double>(state.iterations()) * kRecordingBatch / took.count();
}

}  // namespace bench
