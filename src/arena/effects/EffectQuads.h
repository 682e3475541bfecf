#pragma once
#include <cstdint>

namespace bex {

// Bracket a batch of effect drawing: the emitters add their quads to the engine's quad batcher
// between these, and the flush draws the screen streaks (key 3), then the textured world quads
// (key 4), with the shared blend pair.
void BeginEffectQuads();
void FlushEffectQuads();

// Red, green and blue times k, truncated, at most 255; alpha unchanged.
uint32_t ScaleColour(uint32_t argb, float k);

// The effects' random numbers: 0 to 1 in steps of 1 / 32767, from the game's one generator.
float EffectRandom();

}  // namespace bex
