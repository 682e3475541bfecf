// Owner: overlay
#include "arena/overlays/ScreenOverlay.h"

namespace bex {

ScreenOverlay::~ScreenOverlay() = default;
void ScreenOverlay::Draw(int) {}
void ScreenOverlay::Load() {}
void ScreenOverlay::SetStates(uint32_t) {}
void ScreenOverlay::DrawPiece(float, float, const TextureEntry*, float, float, float, float, float,
                              float, float) {}

}  // namespace bex
