#pragma once
#include <cstdint>

#include "match/flow/ArenaStage.h"

namespace bex {

struct TextureEntry;

// Soft blob shadows under four body spheres of every shown wrestler, rebuilt every frame.
class ShadowOverlay : public ShadowOverlayStage {
public:
    static constexpr int kSquares = 24;
    static constexpr int kVerticesPerSquare = 6;

    bool Load();
    void Draw() override;

    TextureEntry* texture = nullptr;
    uint32_t vertexBuffer = 0;
};

}  // namespace bex
