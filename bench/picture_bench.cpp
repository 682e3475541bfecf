// Decoding pictures and making the texture levels: a 512 x 512 DXT5 and 24-bit BMP decode,
// the quarter-size resample and a full mip chain.
#include <benchmark/benchmark.h>

#include "PeakMemory.h"
#include "PictureWriter.h"
#include "engine/textures/Picture.h"

namespace {

// The checkerboard is built on the first call and kept in a function static, so all four
// benchmarks work on the same 512 x 512 pixels.
const bex::Picture& Source() {
    static const bex::Picture picture =
        datakit::CheckerPicture(512, 512, 16, 0xFFFF8000u, 0x804080FFu);
    return picture;
}

// The file bytes are encoded before the loop, so the timed part holds the decode alone. The same
// output picture is handed in for each pass.
void BM_DecodeDxt5(benchmark::State& state) {
    const auto file = datakit::DdsBytes(Source(), datakit::DdsFormat::Dxt5);
    bex::Picture out;
    for (auto _ : state)
        benchmark::DoNotOptimize(bex::DecodePicture(file, out, nullptr));
    ReportPeakMemory(state);
}
BENCHMARK(BM_DecodeDxt5);

void BM_DecodeBmp24(benchmark::State& state) {
    const auto file = datakit::BmpBytes(Source(), 24);
    bex::Picture out;
    for (auto _ : state)
        benchmark::DoNotOptimize(bex::DecodePicture(file, out, nullptr));
    ReportPeakMemory(state);
}
BENCHMARK(BM_DecodeBmp24);

// 512 / 4 = 128 on each side, so the result has one sixteenth of the source's pixels.
void BM_QuarterSize(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bex::ResamplePicture(Source(), 128, 128));
    ReportPeakMemory(state);
}
BENCHMARK(BM_QuarterSize);

void BM_MipChain(benchmark::State& state) {
    for (auto _ : state) {
        // Each pass starts from a fresh copy, because the loop below overwrites the level; the
        // copy counts in the measured time.
        bex::Picture level = Source();
        // Runs until both sides are 1, so a picture that is not square would go on after its
        // shorter side got there. Halving 512 down to 1 takes nine steps.
        while (level.width > 1 || level.height > 1)
            level = bex::NextMipLevel(level);
        benchmark::DoNotOptimize(level);
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_MipChain);

}  // namespace
