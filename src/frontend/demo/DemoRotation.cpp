#include "frontend/demo/DemoRotation.h"

#include <algorithm>

#include "common/GameRandom.h"

namespace bex {

namespace {
// The generator reaches every residue of 8 within a few dozen draws; a scripted one need not,
// so after this many the first unplayed preset is taken.
constexpr int kMaxDraws = 10000;
}  // namespace

int DemoRotation::Choose(GameRandom& random) {
    if (count >= kDemoPresets) {
        count = 0;
        played.fill(0);
    }
    int preset = -1;
    for (int draws = 0; draws < kMaxDraws && preset < 0; ++draws) {
        const int drawn = random.Next() % kDemoPresets;
        if (!played[static_cast<size_t>(drawn)]) preset = drawn;
    }
    if (preset < 0)
        preset = static_cast<int>(std::find(played.begin(), played.end(), 0) - played.begin());
    played[static_cast<size_t>(preset)] = 1;
    if (++count == kDemoPresets) {
        count = 0;
        played.fill(0);
    }
    return preset;
}

}  // namespace bex
