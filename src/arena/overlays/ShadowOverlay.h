#pragma once
#include <cstdint>

#include "match/flow/ArenaStage.h"
#include "platform/RenderTypes.h"

namespace bex {

struct TextureEntry;

// One corner of a shadow square: position, colour, texture corner.
struct ShadowVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    uint32_t colour = 0xFFFFFFFFu;
    float u = 0.0f, v = 0.0f;
};
static_assert(sizeof(ShadowVertex) == 24);

// Soft blob shadows under four body spheres of every shown wrestler, rebuilt every frame. Each
// darkens the ground under it by its colour (blend zero / inverse source colour).
class ShadowOverlay : public ShadowOverlayStage {
public:
    static constexpr const char* kTextureName = "Pellwick\\Shadow";
    static constexpr uint32_t kVertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
    static constexpr uint32_t kStride = sizeof(ShadowVertex);
    static constexpr int kSquares = 24;
    static constexpr int kVerticesPerSquare = 6;
    // The spheres of a wrestler's list that cast shadows.
    static constexpr int kShadowSpheres[4] = {8, 9, 12, 13};
    static constexpr int kSpheresNeeded = 14;

    // The texture (a missing one is not reported: the squares draw untextured) and the buffer of
    // 24 default squares. False only when the buffer cannot be made.
    bool Load();
    // Gives back the texture and the buffer.
    void Release();
    void Draw() override;

    TextureEntry* texture = nullptr;
    uint32_t vertexBuffer = 0;
};

}  // namespace bex
