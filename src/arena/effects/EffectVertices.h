#pragma once
#include <cstdint>

#include "engine/device/QuadBatcher.h"
#include "platform/RenderTypes.h"

namespace bex {

// The sprite quads' and flares' own vertex buffers: position, diffuse colour and one texture
// coordinate (a QuadVertex), write-only and dynamic.
constexpr uint32_t kEffectVertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kEffectVertexStride = sizeof(QuadVertex);

// Makes a buffer of that many vertices into the handle; on failure the handle is 0.
bool CreateEffectVertices(uint32_t& handle, uint32_t count);

// The buffer's vertices for writing, none without a buffer; the unlock commits them.
QuadVertex* LockEffectVertices(uint32_t handle);
void UnlockEffectVertices(uint32_t handle);

// Runs the edit on the buffer's vertices and commits them; false without a buffer.
template <class Edit>
bool EditEffectVertices(uint32_t handle, Edit&& edit) {
    QuadVertex* vertices = LockEffectVertices(handle);
    if (!vertices) return false;
    edit(vertices);
    UnlockEffectVertices(handle);
    return true;
}

}  // namespace bex
