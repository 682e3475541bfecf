#pragma once
#include <array>
#include <cstdint>

#include "match/flow/ArenaStage.h"
#include "platform/RenderTypes.h"

namespace bex {

class RenderDevice;
struct TextureEntry;

// A corner of the spinning card in its own small 3D view.
struct OverlayCardVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float u = 0.0f, v = 0.0f;
};
static_assert(sizeof(OverlayCardVertex) == 20);

// A pre-transformed corner of a 2D piece.
struct OverlayPieceVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f, rhw = 1.0f;
    float u = 0.0f, v = 0.0f;
};
static_assert(sizeof(OverlayPieceVertex) == 24);

// Small 2D animations over the finished frame from one 256 x 256 picture: a spinning card (0),
// blinking pieces (1), a pulsing strip (2) and a static piece (3). Each style steps its own
// counter once a draw.
class ScreenOverlay : public ScreenOverlayStage {
public:
    static constexpr const char* kTextureName = "loading\\during install";
    static constexpr int kStyles = 4;
    static constexpr float kTextureSide = 256.0f;
    static constexpr uint32_t kCardFormat = Fvf::kXyz | Fvf::kTex1;
    static constexpr uint32_t kPieceFormat = Fvf::kXyzRhw | Fvf::kTex1;
    static constexpr uint32_t kAlphaReference = 39;
    // The card's front face (vertices 0..5), then its back face wound the other way.
    static constexpr int kCardVertices = 12;
    static constexpr std::array<OverlayCardVertex, kCardVertices> kCard{{
        {1, 1, 0, 0, 0.75f},
        {-1, 1, 0, 0.25f, 0.75f},
        {-1, -1, 0, 0.25f, 0.9921875f},
        {-1, -1, 0, 0.25f, 0.9921875f},
        {1, -1, 0, 0, 0.9921875f},
        {1, 1, 0, 0, 0.75f},
        {-1, 1, 0, 0, 0.75f},
        {1, 1, 0, 0.25f, 0.75f},
        {1, -1, 0, 0.25f, 1},
        {1, -1, 0, 0.25f, 1},
        {-1, -1, 0, 0, 1},
        {-1, 1, 0, 0, 0.75f},
    }};

    ScreenOverlay() = default;
    ScreenOverlay(const ScreenOverlay&) = delete;
    ScreenOverlay& operator=(const ScreenOverlay&) = delete;
    // The picture is kept for the whole run; the exit's sweep of the texture table frees it.
    ~ScreenOverlay() override;

    // Styles 0 to 3 inside a scene of their own; any other style draws nothing.
    void Draw(int style) override;
    // Loads the picture once; a missing picture is reported and the pieces draw untextured.
    void Load();
    // The shared 2D states: blended, alpha-tested, no depth, texture x texture factor.
    void SetStates(uint32_t textureFactor);
    // The rectangle of the texture at (x, y) of the second viewport, scaled.
    void DrawPiece(float x, float y, const TextureEntry* texture, float textureWidth,
                   float textureHeight, float rectX, float rectY, float rectWidth, float rectHeight,
                   float scale);

    std::array<int32_t, kStyles> counters{};
    TextureEntry* texture = nullptr;
    uint8_t loaded = 0;

private:
    void DrawCard(RenderDevice& device, int32_t counter);
    void DrawBlinkingPieces(int32_t counter);
    void DrawPulsingStrip(RenderDevice& device, int32_t counter);
    void DrawStaticPiece();
};

}  // namespace bex
