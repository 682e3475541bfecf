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
#include "HeldFrames.h"

namespace {

using bench::HeldMenu;

bool MainMenu(HeldMenu& menu) {
    menu.HoldMainMenu();
    return true;
}
bool Exhibition(HeldMenu& menu) {
    menu.HoldExhibition();
    return true;
}

void MenuFrameGl(benchmark::State& state) {
    bench::HeldFrameGl(state, MainMenu);
}
void MenuFrameRecording(benchmark::State& state) {
    bench::HeldFrameRecording(state, MainMenu);
}
void ExhibitionFrameGl(benchmark::State& state) {
    bench::HeldFrameGl(state, Exhibition);
}
void ExhibitionFrameRecording(benchmark::State& state) {
    bench::HeldFrameRecording(state, Exhibition);
}
BENCHMARK(MenuFrameRecording)->Name("MenuFrame/Recording")->Unit(benchmark::kSecond);
BENCHMARK(MenuFrameGl)->Name("MenuFrame/GL")->Unit(benchmark::kSecond);
BENCHMARK(ExhibitionFrameRecording)->Name("ExhibitionFrame/Recording")->Unit(benchmark::kSecond);
BENCHMARK(ExhibitionFrameGl)->Name("ExhibitionFrame/GL")->Unit(benchmark::kSecond);

}  // namespace
