#pragma once
#include <array>
#include <cstdint>

#include "match/flow/ArenaStage.h"

namespace bex {

struct TextureEntry;

// Small 2D animations over the finished frame from one 256 x 256 picture: a spinning card (0),
// blinking pieces (1), a pulsing strip (2) and a static piece (3). Each style steps its own
// counter once a draw.
class ScreenOverlay : public ScreenOverlayStage {
public:
    static constexpr const char* kTextureName = "loading\\during install";
    static constexpr int kStyles = 4;

    ScreenOverlay() = default;
    ScreenOverlay(const ScreenOverlay&) = delete;
    ScreenOverlay& operator=(const ScreenOverlay&) = delete;
    ~ScreenOverlay() override;

    void Draw(int style) override;
    void Load();
    void SetStates(uint32_t textureFactor);
    void DrawPiece(float x, float y, const TextureEntry* texture, float textureWidth,
                   float textureHeight, float rectX, float rectY, float rectWidth, float rectHeight,
                   float scale);

    std::array<int32_t, kStyles> counters{};
    TextureEntry* texture = nullptr;
    uint8_t loaded = 0;
};

}  // namespace bex
