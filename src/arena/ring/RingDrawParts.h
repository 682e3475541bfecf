#pragma once
#include <cstdint>

#include "arena/ring/Ring.h"
#include "platform/RenderDevice.h"

namespace bex {

// Shared by the ring's draw passes.
namespace RingDrawing {

using TSS = TextureStageState;

// 1 while a depth surface is bound: depth tests and writes follow it.
uint32_t DepthFlag();
// A quarter turn about y (0..3) from the layer's facing matrices, placed at the point.
Matrix QuarterTurned(int quarters, float x, float y, float z);
void SetWorld(RenderDevice& device, const Matrix& world);
// Binds the ring vertex buffer as stream 0; false when it is not there (nothing to draw).
bool BindVertices(uint32_t buffer);
void BindTexture(RenderDevice& device, const TextureEntry* texture);
// Stage 0's colour and alpha operations over the texture and the diffuse colour.
void SetStage(RenderDevice& device, uint32_t colourOp, uint32_t colourArg2, uint32_t alphaOp,
              uint32_t alphaArg1);
// The ring's fog: pushed out to 1.1 times the hall fog's end where the device fogs at all.
void SetRingFog(RenderDevice& device);

// The side screens, the under screen and, with display bit 0x2000, the main screen.
void DrawScreens(Ring& ring, RenderDevice& device);

}  // namespace RingDrawing

}  // namespace bex
