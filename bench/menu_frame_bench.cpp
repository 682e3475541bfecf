// One front-end frame (the menu's frame, which begins and ends its scene, then the present) of
// the main menu and of the exhibition screen, each standing at its 120 hold, on the GL device and
// on the recording device with its call log off. An iteration is a batch of frames; the figures
// are in the counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "FrameTiming.h"
#include "GlServices.h"
#include "HeldMenu.h"

namespace {

using bench::HeldMenu;

constexpr int kGlBatch = 300;
constexpr int kRecordingBatch = 5000;

void HeldFrameGl(benchmark::State& state, void (HeldMenu::*hold)()) {
    HeldMenu menu(state, true);
    if (menu.ready()) (menu.*hold)();
    if (!menu.ready()) return;
    state.SetLabel(bench::GlServices::Renderer());
    bex::RenderDevice& device = *menu.G().app.Device();
    std::vector<double> frameMs;
    for (auto _ : state)
        bench::TimeFinishedFrames(
            device, kGlBatch, [&] { menu.Frame(); }, frameMs);
    state.counters["frame_ms"] = bench::MedianMs(frameMs);
}

void HeldFrameRecording(benchmark::State& state, void (HeldMenu::*hold)()) {
    HeldMenu menu(state, false);
    if (menu.ready()) (menu.*hold)();
    if (!menu.ready()) return;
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

void MenuFrameGl(benchmark::State& state) {
    HeldFrameGl(state, &HeldMenu::HoldMainMenu);
}
void MenuFrameRecording(benchmark::State& state) {
    HeldFrameRecording(state, &HeldMenu::HoldMainMenu);
}
void ExhibitionFrameGl(benchmark::State& state) {
    HeldFrameGl(state, &HeldMenu::HoldExhibition);
}
void ExhibitionFrameRecording(benchmark::State& state) {
    HeldFrameRecording(state, &HeldMenu::HoldExhibition);
}
BENCHMARK(MenuFrameRecording)->Name("MenuFrame/Recording")->Unit(benchmark::kSecond);
BENCHMARK(MenuFrameGl)->Name("MenuFrame/GL")->Unit(benchmark::kSecond);
BENCHMARK(ExhibitionFrameRecording)->Name("ExhibitionFrame/Recording")->Unit(benchmark::kSecond);
BENCHMARK(ExhibitionFrameGl)->Name("ExhibitionFrame/GL")->Unit(benchmark::kSecond);

}  // namespace
