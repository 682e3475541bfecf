#pragma once
#include <cstdint>

#include "platform/RenderTypes.h"

namespace bex {

// The vertex of the menu's lit, textured flat pictures (bars, tabs): position, normal, one
// texture coordinate pair.
struct LitQuadVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};
inline constexpr uint32_t kLitQuadVertexFormat = Fvf::kXyz | Fvf::kNormal | Fvf::kTex1;

}  // namespace bex
