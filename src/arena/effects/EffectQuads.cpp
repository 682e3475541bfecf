// Owner: emitter (BeginEffectQuads, FlushEffectQuads)
#include "arena/effects/EffectQuads.h"

#include "shell/ShellObjects.h"

namespace bex {

void BeginEffectQuads() {}
void FlushEffectQuads() {}

uint32_t ScaleColour(uint32_t argb, float k) {
    uint32_t out = argb & 0xFF000000u;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const float scaled = static_cast<float>((argb >> shift) & 0xFFu) * k;
        const uint32_t channel = scaled >= 255.0f ? 255u : static_cast<uint32_t>(scaled);
        out |= channel << shift;
    }
    return out;
}

float EffectRandom() {
    return static_cast<float>(Shell().random.Next() % 32767) / 32767.0f;
}

}  // namespace bex
