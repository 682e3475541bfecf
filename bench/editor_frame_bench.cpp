// The editor with its preview wrestler: one editor frame while the profile menu holds at the
// main clock's 150 with the preview standing in it (GL device, and the recording device with
// its call log off), and one whole rebuild of the preview on the sample.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "FrameTiming.h"
#include "GlServices.h"
#include "HeldEditor.h"
#include "HeldFrames.h"
#include "editor/WrestlerEditor.h"
#include "editor/preview/PreviewWrestler.h"

namespace {

using bench::HeldMenu;
using bench::HoldEditor;

constexpr int kRebuildBatch = 5;

bool Editing(HeldMenu& menu) {
    return HoldEditor(menu) != nullptr;
}

void EditorFrameGl(benchmark::State& state) {
    bench::HeldFrameGl(state, Editing);
}

void EditorFrameRecording(benchmark::State& state) {
    bench::HeldFrameRecording(state, Editing);
}

void PreviewRebuild(benchmark::State& state) {
    HeldMenu menu(state, false);
    bex::WrestlerEditor* editor = menu.ready() ? HoldEditor(menu) : nullptr;
    if (!editor) return;
    std::vector<double> rebuildMs;
    for (auto _ : state) {
        for (int i = 0; i < kRebuildBatch; ++i) {
            const auto start = std::chrono::steady_clock::now();
            editor->Preview().Rebuild();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            rebuildMs.push_back(took.count());
        }
    }
    state.counters["frame_ms"] = bench::MedianMs(rebuildMs);
}

BENCHMARK(EditorFrameRecording)->Name("EditorFrame/Preview/Recording")->Unit(benchmark::kSecond);
BENCHMARK(EditorFrameGl)->Name("EditorFrame/Preview/GL")->Unit(benchmark::kSecond);
BENCHMARK(PreviewRebuild)->Name("PreviewRebuild")->Unit(benchmark::kSecond);

}  // namespace
