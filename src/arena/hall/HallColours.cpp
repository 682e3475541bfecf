/*
 * Turns hall colours into packed device colours and draws random ones from the preset table.
 */
#include "arena/hall/HallColours.h"

#include "shell/ShellObjects.h"

namespace bex {

namespace {

uint32_t PackedChannel(float value) {
    const float scaled = value * 255.0f + 0.5f;
    // Written as a negation so that NaN gives 0 too; 0.75 becomes 191.75 and is cut to 191.
    if (!(scaled > 0.0f)) return 0;
    return scaled >= 255.0f ? 255u : static_cast<uint32_t>(scaled);
}

}  // namespace

uint32_t PackHallColour(const HallColour& c) {
    return PackedChannel(c.a) << 24 | PackedChannel(c.r) << 16 | PackedChannel(c.g) << 8 |
           PackedChannel(c.b);
}

int PickRandomColourPreset(HallColour& colour) {
    // Never the last preset: a random light is never black.
    const int index = Shell().random.Next() % 7;
    colour = kHallColourPresets[static_cast<size_t>(index)];
    return index;
}

}  // namespace bex
