// effectbase.bin taken from the input: read as the fireworks' definitions for a list that fires
// a handful of them at the first, the second performer's and the last launch position, run and
// drawn for a few ticks on the recording device: a short file is refused and no definition value
// reads or draws past what the fireworks hold.
#include <cstdlib>
#include <vector>

#include "FireworkFileWriters.h"
#include "FireworksFuzzWorld.h"
#include "FuzzSeeds.h"
#include "arena/effects/FireworkBase.h"

namespace {

// Every part of a firework turned on with odd values.
datakit::FireworkDefinition Everything(int pattern) {
    datakit::FireworkDefinition d;
    d.duration = 0.2f;
    d.eventType = pattern % 7;
    d.eventA = 1.0f;
    d.eventB = 0.1f;
    d.eventC = 0.1f;
    d.soundRow = 98;
    d.emitter = 1;
    d.pattern = pattern;
    d.particleTextures = pattern - 1;
    d.maxParticles = 30;
    d.rate = 900;
    d.particleSize = 3;
    d.startColour = 0xFFFFFFFFu;
    d.sprites = 1;
    d.twoSprites = 1;
    d.spriteTextures = pattern + 3;
    d.spriteCycle = pattern == 2 ? 0.0f : 0.3f;
    d.spriteLoops = pattern % 2;
    d.puffs = 1;
    d.puffTextures = 8;
    d.puffCount = 5;
    d.puffLife = pattern == 3 ? 0.0f : 0.5f;
    d.puffInterval = 0.001f;
    d.puffMode = pattern;
    d.flare = 1;
    d.flareScale = 10;
    d.flareStar = 2;
    d.flareCurve = pattern - 1;
    return d;
}

const std::vector<bex::FireworkEntry> kList = {{0, 0, 0},   {1, 1, 43},  {2, 2, 53},  {3, 3, 0},
                                               {4, 24, 43}, {5, 59, 53}, {6, 108, 0}, {7, 109, 43}};

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const std::vector<uint8_t> sample = FireworksFuzzWorld::SampleFile("effect\\effectbase.bin");
    datakit::FireworkBase base;
    base.positions[53] = {1e30f, -1e30f, 0};
    for (int i = 0; i < 7; ++i)
        base.definitions[static_cast<size_t>(i == 4 ? 24 : i == 5 ? 59 : i)] = Everything(i);
    base.definitions[109] = Everything(-3);
    base.definitions[108].maxParticles = 5000;
    base.definitions[108].emitter = 1;
    const std::vector<uint8_t> full = datakit::FireworkBaseBytes(base);
    return {
        sample, {sample.begin(), sample.begin() + static_cast<long>(sample.size() / 2)},
        full,   {full.begin(), full.end() - 1},
        {},
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FireworksFuzzWorld fuzz;
    // A copy of exactly the input's size, so a read past it is caught.
    const std::vector<uint8_t> bytes(data, data + size);
    const bool whole = size >= bex::FireworkBase::kFileBytes;
    bex::FireworkList list;
    list.entries = kList;
    const int count = fuzz.world.game->fireworks.LoadList(list, bytes, "effectbase.bin");
    if (count != (whole ? static_cast<int>(kList.size()) : 0)) std::abort();
    fuzz.Run(40);
    return 0;
}
