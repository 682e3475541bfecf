// Owner: emitter
#include "arena/effects/EffectQuads.h"

namespace bex {

void BeginEffectQuads() {}
void FlushEffectQuads() {}
uint32_t ScaleColour(uint32_t argb, float) {
    return argb;
}
float EffectRandom() {
    return 0.0f;
}

}  // namespace bex
