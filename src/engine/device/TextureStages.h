#pragma once
#include <cstdint>

namespace bex {

class RenderDevice;

// Stage 0 draws the texture times the vertex colour, its alpha from one argument alone
// (the texture's or the vertex colour's).
void SetColourModulateStage(RenderDevice& device, uint32_t alphaArg);
// Stage 0 draws the texture times the vertex colour in both colour and alpha.
void SetModulateStage(RenderDevice& device);

}  // namespace bex
