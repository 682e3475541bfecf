#pragma once
#include <cstdint>

#include "common/Matrix.h"

namespace bex {

class RenderDevice;
struct Material;
struct TextureEntry;

// Rewrites quad as the white unit menu quad over the whole picture and draws the picture on it
// unlit, on both faces and alpha blended, with the material, under world. Nothing when the quad
// cannot be written.
void DrawMenuPictureQuad(RenderDevice& device, uint32_t quad, const Material& material,
                         const TextureEntry& texture, const Matrix& world);

}  // namespace bex
